/*
 * Fills the places %1 to %9 of a message format with an error's arguments. The constructor does so
 * untranslated for what(), and keeps the arguments so that Message can fill another format, such
 * as a translated one, with them.
 */
#include "quiz_data/quiz_data_error.h"

#include <utility>

namespace vexlore {

namespace {

using Translate = std::function<std::string(const std::string&)>;

template <typename Value, typename Show>
std::string FillIn(std::string_view format, const std::vector<Value>& values, const Show& show)
{
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // One digit is read, so "%12" is the first value followed by "2". A number beyond the
        // values stays as written.
        if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(format[i + 1] - '0');
            if (number <= values.size()) {
                // Inserted text is not scanned again, so a "%1" inside a value stays literal.
                text += show(values[number - 1]);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string FillIn(std::string_view format, const std::vector<QuizDataError::Argument>& arguments,
                   const Translate& translate)
{
    return FillIn(format, arguments, [&translate](const QuizDataError::Argument& argument) {
        if (!argument.translatable)
            return argument.text;
        const std::string phrase = translate ? translate(argument.text) : argument.text;
        // The phrase's own places count through argument.values, not through the outer arguments.
        return FillIn(phrase, argument.values, [](const std::string& value) { return value; });
    });
}

} // namespace

// The base class is initialised first, so the arguments are read for what() before they are moved
// into the member.
QuizDataError::QuizDataError(const char* format, std::vector<Argument> arguments)
    : std::runtime_error(FillIn(format, arguments, {}))
    , m_format(format)
    , m_arguments(std::move(arguments))
{
}

std::string QuizDataError::Message(std::string_view format,
                                   const std::function<std::string(const std::string&)>& translate) const
{
    return FillIn(format, m_arguments, translate);
}

} // namespace vexlore
