#pragma once
// One logging category per package; declare with Q_DECLARE_LOGGING_CATEGORY, define with Q_LOGGING_CATEGORY.

#include <string_view>

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcFoundation)

namespace foundation {

inline QString qtext(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace foundation
