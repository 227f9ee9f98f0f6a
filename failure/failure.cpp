/*
 * Builds a failure's sentence from its format and arguments: in English when the failure is
 * constructed, for what(), and again through the given translation each time Message is called.
 * Both go through Sentence, which translates the format before filling it in, so a translation may
 * reorder or repeat the %n places.
 */
#include "failure/failure.h"

#include <utility>

namespace vexlore {

namespace {

template <typename Value, typename Show>
std::string FillIn(std::string_view format, const std::vector<Value>& values, const Show& show)
{
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '%' && i + 1 < format.size() && format[i + 1] >= '1' && format[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(format[i + 1] - '0');
            if (number <= values.size()) {
                // Inserted text is not scanned again, so a path that contains "%1" stays intact.
                // Only one digit is read: "%12" gives argument 1 followed by "2".
                text += show(values[number - 1]);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

std::string Sentence(const char* context, const char* format, const std::vector<Failure::Argument>& arguments,
                     const Failure::Translate& translate)
{
    const auto english = [](const char*, const char* text) { return std::string(text); };
    const Failure::Translate& words = translate ? translate : Failure::Translate(english);
    return FillIn(words(context, format), arguments, [&words](const Failure::Argument& argument) {
        if (argument.context == nullptr)
            return argument.text;
        return FillIn(words(argument.context, argument.text.c_str()), argument.values,
                      [](const std::string& value) { return value; });
    });
}

} // namespace

// The base class is initialised first, so Sentence reads the arguments before they are moved into
// the member.
Failure::Failure(const char* context, const char* format, std::vector<Argument> arguments)
    : std::runtime_error(Sentence(context, format, arguments, {}))
    , m_context(context)
    , m_format(format)
    , m_arguments(std::move(arguments))
{
}

std::string Failure::Message(const Translate& translate) const
{
    return Sentence(m_context, m_format, m_arguments, translate);
}

} // namespace vexlore
