#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Marks an English text for translation under `context` where no Qt is at hand. In this plain
// C++ code it is the text itself; the translation tool collects it under `context`, and the
// failure report shows its translation.
#define VEXLORE_TRANSLATABLE(context, text) text

namespace vexlore {

// A failure the user is told about, from any part of the program: a missing or short list, a
// picture that cannot be shown, a program folder that cannot be found... It is kept as its
// parts: a format marked with VEXLORE_TRANSLATABLE (or QT_TRANSLATE_NOOP) under its context,
// with %1, %2... standing for the arguments, so that it is translated once, where it is
// reported. what() is the complete English sentence: it names the file and the fault.
//
// A context is a translation key, never shown: the name under which the translation tool
// collects a text and the installed translations find it again. It names the class, function or
// namespace whose text it is ("vexlore::PictureFiles", "vexlore::ReadListFile").
class Failure : public std::runtime_error {
public:
    // One value that the sentence names: a path or a name, shown as it is, or a phrase marked
    // for translation under `context`, shown in the user's language with each %n replaced by
    // value n.
    struct Argument {
        std::string text;
        const char* context = nullptr; // null: shown as it is
        std::vector<std::string> values;
    };

    // `context` and `format` must outlive the failure: string literals.
    Failure(const char* context, const char* format, std::vector<Argument> arguments);

    static Argument Shown(std::string text) { return {std::move(text), nullptr, {}}; }
    static Argument Phrase(const char* context, const char* text, std::vector<std::string> values = {})
    {
        return {text, context, std::move(values)};
    }

    const char* Context() const { return m_context; }
    const char* Format() const { return m_format; }
    const std::vector<Argument>& Arguments() const { return m_arguments; }

    // Translates a text under a context; the identity gives English.
    using Translate = std::function<std::string(const char* context, const char* text)>;

    // The sentence: the format, then each phrase, passed through `translate`, with each %n
    // replaced by argument n (value n in a phrase). A %n without its argument stays as it is.
    std::string Message(const Translate& translate) const;

private:
    const char* m_context;
    const char* m_format;
    std::vector<Argument> m_arguments;
};

} // namespace vexlore
