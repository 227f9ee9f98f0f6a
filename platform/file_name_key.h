#pragma once

#include <string>
#include <string_view>

namespace vexlore {

// The key under which two file names match when neither letter case nor Unicode normal form
// should matter: a folder copied from a Mac holds decomposed names (NFD), a list typed elsewhere
// composed ones (NFC), and "QUÉBEC.BMP" is "Québec.bmp". The name (UTF-8) in normal form C, case
// folded; gives UTF-8.
std::string FileNameKey(std::string_view name);

} // namespace vexlore
