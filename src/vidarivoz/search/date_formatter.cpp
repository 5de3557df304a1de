/*
 * Formats a date by translating a locale-data pattern into Qt's format syntax and applying it with
 * a QLocale. If either the pattern or the locale cannot be used, a fixed German pattern is used
 * instead. The date's fields are copied into a UTC QDateTime so that Qt applies no time-zone
 * shift.
 */
#include "vidarivoz/search/date_formatter.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include "vidarivoz/translations/translator.h"

namespace vidarivoz {

namespace {

// The Qt form of a date pattern; nothing when it uses a letter this formatter does not know.
std::optional<QString> qtDatePattern(const std::string& pattern) {
  const QString text = QString::fromStdString(pattern);
  QString out;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar c = text[i];
    if (c == u'\'') {  // quoted text, '' is a quote
      qsizetype end = i + 1;
      QString literal;
      // The scan runs to the closing quote, and a doubled quote inside adds one quote: 'o''clock'
      // gives the text o'clock. An unterminated quote takes the rest of the pattern as text.
      while (end < text.size()) {
        if (text[end] == u'\'') {
          if (end + 1 < text.size() && text[end + 1] == u'\'') {
            literal += u'\'';
            end += 2;
            continue;
          }
          break;
        }
        literal += text[end++];
      }
      // A quote followed at once by a closing quote has nothing between them, so it stands for one
      // literal quote.
      if (literal.isEmpty() && end == i + 1) {
        out += QStringLiteral("''");  // '' outside quotes
        i = end + 1;
        continue;
      }
      // Qt also writes a quote as two quotes, so quotes in the text are doubled again before
      // wrapping.
      out += u'\'' + QString(literal).replace(u'\'', QStringLiteral("''")) + u'\'';
      i = end + 1;
      continue;
    }
    // Non-letters such as '.', ':' and spaces are copied as they are.
    if (!c.isLetter()) {
      out += c;
      ++i;
      continue;
    }
    // The whole run of one letter is measured: "dd.MM.yyyy" yields dd, MM and yyyy.
    qsizetype count = 1;
    while (i + count < text.size() && text[i + count] == c) ++count;
    i += count;
    switch (c.unicode()) {
      case u'y':
        // Only exactly two y letters give a two-digit year; y, yyy or yyyyy all give yyyy, so "d
        // MMMM y" becomes "d MMMM yyyy".
        out += count == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        break;
      case u'M':
      // The stand-alone month letter L is written as M, from 1 to 4 letters.
      case u'L':
        if (count > 4) return std::nullopt;
        out += QString(count, u'M');
        break;
      case u'd':
      case u'H':
      case u'h':
      case u'm':
      case u's':
        // More than two of these letters has no Qt equivalent, so the pattern is rejected.
        if (count > 2) return std::nullopt;
        out += QString(count, c);
        break;
      case u'E':
        // One to three E letters give the short day name; four or more give the full name.
        out += count >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
        break;
      case u'a':
        // Any run of a gives Qt's AM/PM marker.
        out += QStringLiteral("AP");
        break;
      // Any other letter, such as z, rejects the whole pattern and leads to the German fallback.
      default:
        return std::nullopt;
    }
  }
  return out;
}

std::optional<QLocale> knownLocale(const std::string& name) {
  QLocale locale(QString::fromStdString(name));
  // QLocale turns a name it cannot resolve into C or AnyLanguage; that counts as unknown.
  if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return std::nullopt;
  return locale;
}

}  // namespace

std::string DateFormatter::getDateForDisplay(const std::optional<foundation::DateTime>& date, const Options& options) {
  if (!date) return {};
  // The date's own fields, formatted without any zone conversion.
  const QDateTime fields(QDate(static_cast<int>(date->year()), date->month(), date->day()),
                         QTime(date->hour(), date->minute(), date->second(), date->millisecond()), Qt::UTC);
  const std::optional<QString> pattern = qtDatePattern(options.format);
  // Without a locale in the options, Translator::defaultLocale is used.
  const std::optional<QLocale> locale = knownLocale(options.locale.value_or(std::string(Translator::defaultLocale)));
  if (pattern && locale) return locale->toString(fields, *pattern).toStdString();
  return QLocale(QStringLiteral("de")).toString(fields, QStringLiteral("d. MMMM yyyy HH:mm:ss")).toStdString();
}

}  // namespace vidarivoz
