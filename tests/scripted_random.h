#pragma once

#include "quiz_data/random_source.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace vexlore {

// A random source that returns a fixed list of values in order and logs what it was asked for:
// "S" for a seeding, "D" for a draw.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<float> script = {}) : m_script(std::move(script)) {}

    void SeedFromClock() override
    {
        ++m_seedings;
        m_events += 'S';
    }

    float Next() override
    {
        if (m_next >= m_script.size())
            throw std::logic_error("the scripted random values ran out after " + std::to_string(m_next) + " draws");
        m_events += 'D';
        return m_script[m_next++];
    }

    int Seedings() const { return m_seedings; }
    std::size_t Draws() const { return m_next; }
    const std::string& Events() const { return m_events; }

private:
    std::vector<float> m_script;
    std::size_t m_next = 0;
    int m_seedings = 0;
    std::string m_events;
};

// Values that a scan-and-drop shuffle of n slots turns into 0, 1, ..., n-1 without a drop.
inline std::vector<float> InOrderScript(int n)
{
    std::vector<float> script;
    for (int i = 0; i < n; ++i)
        script.push_back((static_cast<float>(i) + 0.5f) / static_cast<float>(n));
    return script;
}

} // namespace vexlore
