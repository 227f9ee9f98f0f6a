#pragma once

#include <stdexcept>
#include <string>

namespace vexlore {

// A failure of the quiz data (missing or short list, a name that cannot name a
// picture). what() is a complete sentence for the user: it names the file and the fault.
class QuizDataError : public std::runtime_error {
public:
    explicit QuizDataError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace vexlore
