#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Marks an English message of the quiz data for translation. In this plain C++ code it is the
// text itself; the translation tool collects it under `context`, and the user interface shows
// its translation (QuizDataError::Message).
#define VEXLORE_TRANSLATABLE(context, text) text

namespace vexlore {

// A failure of the quiz data (missing or short list, a name that cannot name a picture).
// what() is a complete English sentence for the user: it names the file and the fault. The
// sentence is also kept as its parts, so that it can be shown in another language: a format
// marked with VEXLORE_TRANSLATABLE under the context QuizDataError::Context, with %1, %2...
// standing for the arguments.
class QuizDataError : public std::runtime_error {
public:
    static constexpr char Context[] = "vexlore::QuizData";

    // One value that the sentence names: a path or a name, shown as it is, or a phrase marked
    // with VEXLORE_TRANSLATABLE, shown in the user's language with each %n replaced by value n.
    struct Argument {
        std::string text;
        bool translatable = false;
        std::vector<std::string> values;
    };

    // `format` must outlive the error: a string literal.
    QuizDataError(const char* format, std::vector<Argument> arguments);

    const char* Format() const { return m_format; }
    const std::vector<Argument>& Arguments() const { return m_arguments; }

    // The sentence: `format` (this error's format or its translation) with each %n replaced by
    // argument n, a translatable one first passed through `translate`. A %n without its argument
    // stays as it is.
    std::string Message(std::string_view format,
                        const std::function<std::string(const std::string&)>& translate) const;

private:
    const char* m_format;
    std::vector<Argument> m_arguments;
};

} // namespace vexlore
