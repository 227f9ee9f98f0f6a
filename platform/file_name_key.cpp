#include "platform/file_name_key.h"

#include <QString>

namespace vexlore {

std::string FileNameKey(std::string_view name)
{
    // Decomposed first, so that folding sees the base letters; composed again after it.
    const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return text.normalized(QString::NormalizationForm_D)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_C)
        .toStdString();
}

} // namespace vexlore
