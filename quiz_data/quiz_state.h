#pragma once

#include "files/file_lookup.h"
#include "quiz_data/random_source.h"

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexlore {

// The quiz state that the three exercise windows share: the names, two counters, two random
// orders and the two picks of the matching exercise, with the operations that fill them. The
// flag pictures are PictureFiles' concern.
//
// The slots are public on purpose: the windows read and write them directly, and a Start or Next
// in one window changes what the others do next. An empty slot is 0 or "".
class QuizState {
public:
    static constexpr int ListLength = 13;
    // The last list position, and the last entry of RandomOrder that holds one: a counter at or
    // past it has shown the whole run.
    static constexpr int LastPosition = ListLength - 1;
    static constexpr int NoPick = 5;

    // Seeds `random` and gives RandomOrder and ChoiceOrder a real random order, so that no
    // window ever works from an order that was never made. Everything else starts empty.
    // `appFolder` is where the list file is found, by the name rule `key` when no file has the
    // exact name. `preferredList` is the list read in place of the one a window asks for, when
    // the application folder holds it (a list in the user's language): a bare file name, found
    // as the asked one is; empty, the asked list is always read.
    QuizState(std::filesystem::path appFolder, NameKey key, std::string preferredList, RandomSource& random);

    // The arrays are longer than what they hold, and the slots past it are never written
    // (ProvinceNames 13 to 52, RandomOrder 13, ChoiceOrder 4): each window checks the counters
    // only against its own bounds, so one that reads at a counter another window moved past 12
    // finds an empty name or position 0 there, never a place outside the array.
    std::array<std::string, 53> ProvinceNames{}; // 0..12: the names in list order
    int AlphaCount = 0;
    int RandomCount = 0;
    std::array<int, 14> RandomOrder{}; // 0..12: an order of the list positions
    std::array<int, 5> ChoiceOrder{};  // 0..3: an order of the four answer places
    int PickedFlag = 0;
    int PickedName = 0;

    // Reads the first 13 items of the list file into ProvinceNames[0..12], through ReadListFile
    // in the application folder: `fileName` ("/Provinces.txt" or "/provinces.txt", the leading
    // slash dropped), or the preferred list in its place. Throws ReadListFile's Failure, and
    // ProvinceNames is then left as it was. The descriptions that go with the list are read
    // with it; a fault of theirs leaves flags without one, never stops the exercise.
    void ReadProvinceList(std::string_view fileName);

    // What a screen reader says of the flag of `name`, one of ProvinceNames[0..12]: its text in
    // the descriptions file that goes with the list read (DescriptionFileFor), read with the list
    // by ReadProvinceList; "" for another name, or where the file gives none.
    std::string DescriptionOf(std::string_view name) const;

    // A new random order of the 13 list positions into RandomOrder[0..12]; does not seed.
    void ShuffleProvinces();

    // How many orders ShuffleProvinces has made. Every exercise window's Start makes one, so a
    // window that finds this number changed knows that a Start has begun a new run since.
    int OrdersMade() const { return m_ordersMade; }

    // Seeds the generator, then a new random order of 0..3 into ChoiceOrder[0..3].
    void ShuffleChoices();

    // A random order of 0..n-1 into the caller's own `order` (n = order.size()), drawn from the
    // program's generator as ShuffleProvinces draws; does not seed, and writes no shared slot.
    void ShuffleInto(std::span<int> order);

    // Seeds the generator from the clock.
    void SeedFromClock();

private:
    std::filesystem::path m_appFolder;
    NameKey m_nameKey;
    std::string m_preferredList;
    RandomSource& m_random;
    int m_ordersMade = 0;
    std::vector<std::string> m_descriptions;
};

} // namespace vexlore
