/*
 * Feeds small byte strings to ReadItems through in-memory streams and checks the items, which come
 * back as UTF-8, and what is left in the stream. One pair of slots covers accepted input:
 * separators, quotes, spaces, line ends, encodings and the exact point where reading stops. The
 * other covers items over MaxItemLength, which must raise ItemTooLong with the item's number
 * before much more is read. The byte positions matter as much as the text, since a caller may go
 * on reading the same stream after the last item.
 */
#include "files/item_reader.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QTest>

#include <iterator>
#include <sstream>
#include <string>

using vexlore::ReadItems;

namespace {

// Takes the length explicitly because UTF-16 text holds zero bytes, and a QByteArray made from a
// bare literal would end at the first of them.
QByteArray Bytes(const char* text, qsizetype length)
{
    return QByteArray(text, length);
}

} // namespace

// Reads items from small in-memory streams.
class TestItemReader : public QObject {
    Q_OBJECT

private slots:
    void readsItems_data();
    void readsItems();
    void refusesLongItem_data();
    void refusesLongItem();
};

void TestItemReader::readsItems_data()
{
    QTest::addColumn<QByteArray>("input");
    // The most items to read. Most rows ask for 13 and hold fewer, so there the end of the stream
    // ends the list.
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArrayList>("expected");
    // What the stream still holds after the read.
    QTest::addColumn<QByteArray>("rest");

    // The line end after Yukon closes that item and does not open an empty fourth one.
    QTest::newRow("one name per line") << QByteArray("Alberta\nManitoba\nYukon\n") << 13
                                       << QByteArrayList{"Alberta", "Manitoba", "Yukon"} << QByteArray();
    QTest::newRow("names separated by commas") << QByteArray("Alberta,Manitoba,Yukon") << 13
                                               << QByteArrayList{"Alberta", "Manitoba", "Yukon"} << QByteArray();
    QTest::newRow("last line without line end") << QByteArray("Alberta\nYukon") << 13
                                                << QByteArrayList{"Alberta", "Yukon"} << QByteArray();
    QTest::newRow("empty stream") << QByteArray() << 13 << QByteArrayList{} << QByteArray();
    // A line end closes an item even when nothing came before it, so this gives one empty item
    // where an empty stream gives none.
    QTest::newRow("one empty line") << QByteArray("\n") << 13 << QByteArrayList{""} << QByteArray();
    QTest::newRow("two empty lines") << QByteArray("\n\n") << 13 << QByteArrayList{"", ""} << QByteArray();
    QTest::newRow("empty line among names") << QByteArray("Alberta\n\nYukon\n") << 13
                                            << QByteArrayList{"Alberta", "", "Yukon"} << QByteArray();
    // Two commas and a line end close three items, all of them empty.
    QTest::newRow("nothing between commas") << QByteArray(",,\n") << 13 << QByteArrayList{"", "", ""} << QByteArray();
    // After the comma the stream is at its end, so no second item begins. In the next row a line
    // end follows the comma, and that does make an empty item.
    QTest::newRow("comma then end of stream") << QByteArray("a,") << 13 << QByteArrayList{"a"} << QByteArray();
    QTest::newRow("comma then line end") << QByteArray("a,\nb") << 13 << QByteArrayList{"a", "", "b"} << QByteArray();
    QTest::newRow("quoted name with comma") << QByteArray("\"Victoria, BC\",Yukon\n") << 13
                                            << QByteArrayList{"Victoria, BC", "Yukon"} << QByteArray();
    QTest::newRow("quote across a line end") << QByteArray("\"Nova\nScotia\"\nYukon") << 13
                                             << QByteArrayList{"Nova\nScotia", "Yukon"} << QByteArray();
    // Spaces before the opening quote are skipped, and whatever follows the closing quote is
    // dropped up to the next comma or line end.
    QTest::newRow("text after closing quote ignored") << QByteArray("  \"Nunavut\" x y\n\"Yukon\" z,Alberta") << 13
                                                      << QByteArrayList{"Nunavut", "Yukon", "Alberta"}
                                                      << QByteArray();
    // The quotes show that an item is there, so it counts even though it is empty and at the end;
    // spaces alone in that place do not.
    QTest::newRow("quoted empty name at end") << QByteArray("\"\"") << 13 << QByteArrayList{""} << QByteArray();
    QTest::newRow("unclosed quote runs to the end") << QByteArray("a\n\"b,\nc") << 13
                                                    << QByteArrayList{"a", "b,\nc"} << QByteArray();
    // A quote opens a quoted item only at the start; after other text it is an ordinary character.
    QTest::newRow("quote inside a name is kept") << QByteArray("O\"Neil\n") << 13 << QByteArrayList{"O\"Neil"}
                                                 << QByteArray();
    QTest::newRow("spaces around names") << QByteArray("   Prince Edward Island  \n  Yukon ,  Nunavut") << 13
                                         << QByteArrayList{"Prince Edward Island", "Yukon", "Nunavut"} << QByteArray();
    QTest::newRow("tabs are not spaces") << QByteArray("\tYukon\t\n") << 13 << QByteArrayList{"\tYukon\t"}
                                         << QByteArray();
    QTest::newRow("spaces alone at the end") << QByteArray("Yukon\n   ") << 13 << QByteArrayList{"Yukon"}
                                             << QByteArray();
    // CR LF has to count as one line end. Taken as two, it would add an empty item after each
    // name.
    QTest::newRow("CR LF line ends") << QByteArray("Alberta\r\n\r\nYukon\r\n") << 13
                                     << QByteArrayList{"Alberta", "", "Yukon"} << QByteArray();
    QTest::newRow("lone CR line ends") << QByteArray("Alberta\r\rYukon\r") << 13
                                       << QByteArrayList{"Alberta", "", "Yukon"} << QByteArray();
    // The literal is split after \xBF because a hex escape takes in as many hex digits as follow,
    // and the A of Alberta would become part of it. Other literals here are split for the same
    // reason.
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF" "Alberta\nYukon\n") << 13
                                     << QByteArrayList{"Alberta", "Yukon"} << QByteArray();
    QTest::newRow("byte order mark only") << QByteArray("\xEF\xBB\xBF") << 13 << QByteArrayList{} << QByteArray();
    QTest::newRow("byte order mark before a quote") << QByteArray("\xEF\xBB\xBF\"a,b\"") << 13
                                                    << QByteArrayList{"a,b"} << QByteArray();
    QTest::newRow("byte order mark later is kept") << QByteArray("a\n\xEF\xBB\xBF" "b") << 13
                                                   << QByteArrayList{"a", "\xEF\xBB\xBF" "b"} << QByteArray();
    // The first two bytes agree with a byte order mark and the third does not, so the bytes read
    // in search of one must come back as text. They are not valid UTF-8 either, so EF and BB are
    // decoded as Windows-1252.
    QTest::newRow("start of a mark is text") << QByteArray("\xEF\xBBx") << 13
                                             << QByteArrayList{"\xC3\xAF\xC2\xBBx"} << QByteArray();
    QTest::newRow("fewer than asked") << QByteArray("a\nb\n") << 13 << QByteArrayList{"a", "b"} << QByteArray();
    // The line end after the last item is consumed with it, so the rest starts cleanly at the next
    // line.
    QTest::newRow("more than asked, lines") << QByteArray("a\nb\nc\nd\n") << 2 << QByteArrayList{"a", "b"}
                                            << QByteArray("c\nd\n");
    QTest::newRow("more than asked, commas") << QByteArray("a, b,c") << 2 << QByteArrayList{"a", "b"}
                                             << QByteArray("c");
    // Both bytes of the CR LF go with the second item; a reader that stopped after the CR would
    // leave an LF in front of c.
    QTest::newRow("more than asked, CR LF") << QByteArray("a\r\nb\r\nc") << 2 << QByteArrayList{"a", "b"}
                                            << QByteArray("c");
    // After a CR only an LF may be taken along. The second CR closes an empty item of its own, and
    // c stays in the stream.
    QTest::newRow("more than asked, lone CR") << QByteArray("a\r\rc") << 2 << QByteArrayList{"a", ""}
                                              << QByteArray("c");
    QTest::newRow("more than asked, quoted") << QByteArray("\"a\nb\" junk\nc\n") << 1 << QByteArrayList{"a\nb"}
                                             << QByteArray("c\n");
    // Reading stops right after the second line end. The FF FE behind it is left as it is and not
    // taken for a UTF-16 mark, which counts only at the start.
    QTest::newRow("binary tail after the last item") << Bytes("a\nb\n\xFF\xFE\0\x80", 8) << 2
                                                     << QByteArrayList{"a", "b"} << Bytes("\xFF\xFE\0\x80", 4);
    // With a count of 0 not even the byte order mark is consumed.
    QTest::newRow("none asked") << QByteArray("\xEF\xBB\xBF" "a") << 0 << QByteArrayList{}
                                << QByteArray("\xEF\xBB\xBF" "a");
    QTest::newRow("UTF-8 kept") << QByteArray("Qu\xC3\xA9" "bec\n") << 13 << QByteArrayList{"Qu\xC3\xA9" "bec"}
                                << QByteArray();
    // E9 would open a three-byte UTF-8 sequence, but b cannot continue it, so the item is read as
    // Windows-1252 and E9 becomes C3 A9.
    QTest::newRow("Windows-1252 decoded") << QByteArray("Qu\xE9" "bec\n") << 13
                                          << QByteArrayList{"Qu\xC3\xA9" "bec"} << QByteArray();
    // Each item is decided on its own: one Windows-1252 name leaves the UTF-8 names as they are.
    QTest::newRow("Windows-1252 decides for its own item") << QByteArray("\xC3\xA9\nQu\xE9" "bec,Qu\xC3\xA9" "bec\n")
                                                           << 13
                                                           << QByteArrayList{"\xC3\xA9", "Qu\xC3\xA9" "bec",
                                                                             "Qu\xC3\xA9" "bec"}
                                                           << QByteArray();
    // Commas, quotes and line ends must be recognised as two-byte characters. The length is 2 for
    // the mark and 2 for each of 14 characters, 30 in all.
    QTest::newRow("UTF-16 LE") << Bytes("\xFF\xFEQ\0u\0\xE9\0b\0e\0c\0\n\0\"\0a\0,\0b\0\"\0\r\0\n\0", 30) << 13
                               << QByteArrayList{"Qu\xC3\xA9" "bec", "a,b"} << QByteArray();
    QTest::newRow("UTF-16 BE") << Bytes("\xFE\xFF\0Q\0u\0\xE9\0b\0e\0c\0,\0 \0a", 20) << 13
                               << QByteArrayList{"Qu\xC3\xA9" "bec", "a"} << QByteArray();
    QTest::newRow("UTF-16 more than asked") << Bytes("\xFF\xFE" "a\0\n\0b\0\n\0", 10) << 1 << QByteArrayList{"a"}
                                            << Bytes("b\0\n\0", 4);
    // D83D and DE00 form a pair and give U+1F600. A high half followed by a, a low half alone and
    // the odd last byte z each become U+FFFD, and the a after the broken half is kept.
    QTest::newRow("UTF-16 surrogates") << Bytes("\xFF\xFE\x3D\xD8\x00\xDE,\0\x3D\xD8" "a\0,\0\x00\xDE,\0z", 19) << 13
                                       << QByteArrayList{"\xF0\x9F\x98\x80", "\xEF\xBF\xBD" "a", "\xEF\xBF\xBD",
                                                         "\xEF\xBF\xBD"}
                                       << QByteArray();
    // 80, 8A and 9F map to characters outside Latin-1, such as 80 to the euro sign U+20AC. 81 and
    // 9D have no character in Windows-1252 and come out as the control codes U+0081 and U+009D.
    QTest::newRow("Windows-1252 0x80 to 0x9F") << QByteArray("\x80\x81\x8A\x9D\x9F") << 13
                                               << QByteArrayList{"\xE2\x82\xAC\xC2\x81\xC5\xA0\xC2\x9D\xC5\xB8"}
                                               << QByteArray();
    // C0 AF would be a two-byte spelling of the slash, which UTF-8 forbids because one byte is
    // enough. The item therefore falls back to Windows-1252.
    QTest::newRow("overlong UTF-8 is not UTF-8") << QByteArray("\xC0\xAF") << 13
                                                 << QByteArrayList{"\xC3\x80\xC2\xAF"} << QByteArray();
    QTest::newRow("surrogate is not UTF-8") << QByteArray("\xED\xA0\x80") << 13
                                            << QByteArrayList{"\xC3\xAD\xC2\xA0\xE2\x82\xAC"} << QByteArray();
    // F4 90 80 80 would decode to U+110000, one past the last code point, so a check of the lead
    // byte alone is not enough: F4 is valid with a smaller second byte.
    QTest::newRow("beyond U+10FFFF is not UTF-8") << QByteArray("\xF4\x90\x80\x80") << 13
                                                  << QByteArrayList{"\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"}
                                                  << QByteArray();
    // E2 82 is the start of the three-byte euro sign. The item ends before the third byte, so both
    // bytes are decoded singly.
    QTest::newRow("cut UTF-8 sequence is not UTF-8") << QByteArray("\xE2\x82") << 13
                                                     << QByteArrayList{"\xC3\xA2\xE2\x80\x9A"} << QByteArray();
    // The limit is inclusive: exactly MaxItemLength bytes are accepted, and the refusal rows below
    // begin at one more.
    QTest::newRow("longest item kept") << QByteArray(vexlore::MaxItemLength, 'x') + "\nb" << 13
                                       << QByteArrayList{QByteArray(vexlore::MaxItemLength, 'x'), "b"}
                                       << QByteArray();
    QTest::newRow("four-byte UTF-8 kept") << QByteArray("\xF0\x9F\x8D\x81") << 13
                                          << QByteArrayList{"\xF0\x9F\x8D\x81"} << QByteArray();
}

void TestItemReader::readsItems()
{
    QFETCH(QByteArray, input);
    QFETCH(int, count);
    QFETCH(QByteArrayList, expected);
    QFETCH(QByteArray, rest);

    std::istringstream in(input.toStdString());
    const std::vector<std::string> items = ReadItems(in, static_cast<std::size_t>(count));

    QByteArrayList actual;
    for (const std::string& item : items)
        actual.append(QByteArray::fromStdString(item));
    QCOMPARE(actual, expected);

    in.clear();
    // Stream buffer iterators take the bytes unformatted, so white space and zero bytes in the
    // rest are compared too.
    const std::string left{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QCOMPARE(QByteArray::fromStdString(left), rest);
}

void TestItemReader::refusesLongItem_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("itemNumber");
    // The most the reader may take from the stream before it gives up.
    QTest::addColumn<int>("mostConsumed");

    const QByteArray longest(vexlore::MaxItemLength, 'x');
    const int limit = static_cast<int>(vexlore::MaxItemLength);
    // 8 bytes for Alberta and its line end, then the limit and the one byte that exceeds it. Yukon
    // must stay unread.
    QTest::newRow("unquoted, one byte too long") << "Alberta\n" + longest + "x\nYukon" << 2 << 8 + limit + 1;
    QTest::newRow("quoted, one byte too long") << "\"" + longest + "x\"" << 1 << 1 + limit + 1;
    // The 5 bytes before the long text are a, b, two commas and the opening quote. The rows with
    // 100000 characters need MaxItemLength to be smaller than that.
    QTest::newRow("unclosed quote over a long tail") << "a,b,\"" + QByteArray(100000, 'y') << 3 << 5 + limit + 1;
    QTest::newRow("one long line") << QByteArray(100000, 'z') << 1 << limit + 1;
    // Two bytes a character, and the one character the reader may look ahead.
    QTest::newRow("one long UTF-16 line") << "\xFF\xFE" + QByteArray("z\0", 2).repeated(100000) << 1
                                          << 2 + 2 * (limit + 2);
    // Trailing spaces are trimmed from an accepted item but count while it is being read.
    // Otherwise a long run of spaces would escape the limit.
    QTest::newRow("trailing spaces count") << longest + " \n" << 1 << limit + 1;
}

// An item past the limit is refused before the rest of it is read, so one huge line or an
// unclosed quote in a huge file is never held in memory.
void TestItemReader::refusesLongItem()
{
    QFETCH(QByteArray, input);
    QFETCH(int, itemNumber);
    QFETCH(int, mostConsumed);

    std::istringstream in(input.toStdString());
    try {
        ReadItems(in, 13);
        // Reached only if ReadItems returns normally; it fails the test and leaves the function.
        QFAIL("a long item was read");
    } catch (const vexlore::ItemTooLong& error) {
        // Item numbers count from 1: with Alberta read first, the long item behind it is number 2.
        QCOMPARE(error.ItemNumber(), static_cast<std::size_t>(itemNumber));
    }
    // The stream position gives the bytes taken so far. It is an upper bound, so a reader that
    // gives up sooner passes as well.
    QVERIFY2(in.tellg() <= mostConsumed, qPrintable(QString::number(in.tellg())));
}

// ReadItems needs no event loop or window, so the test runs without an application object.
QTEST_APPLESS_MAIN(TestItemReader)
#include "test_item_reader.moc"
