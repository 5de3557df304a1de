/*
 * Loads a small INI file into sections of key-value texts. read takes the bytes under a size cap
 * and reports why it could not. parse converts them to UTF-8, choosing by byte order mark and
 * falling back to Latin-1, then scans them line by line into the sections that value later
 * searches. Comment lines, lines before any section and lines without '=' or without a key are
 * ignored.
 */
#include "pelmor_connection/sockets/ini_file.h"

#include <QtGlobal>

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "foundation/text_codec.h"

namespace pelmor_connection {

namespace {

// The '\r' of a CRLF ending is trimmed here, and all-blank text gives an empty view.
std::string_view trimIniBlanks(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\f\v";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

std::string_view unquoted(std::string_view value) {
  // Strips only one enclosing pair of double quotes, so a bare "" value becomes empty.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

// The file's text as UTF-8.
std::string iniText(std::string_view bytes) {
  const auto utf16 = [&](QStringConverter::Encoding encoding) {
    bytes.remove_prefix(2);
    QStringDecoder decoder(encoding);
    // An odd last byte is no character.
    const QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size() & ~std::size_t{1})));
    return text.toStdString();
  };
  // The UTF-16 marks are tested before the UTF-8 one, and no text is decoded as UTF-16 without a
  // mark.
  if (bytes.starts_with("\xFF\xFE")) return utf16(QStringConverter::Utf16LE);
  if (bytes.starts_with("\xFE\xFF")) return utf16(QStringConverter::Utf16BE);
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  if (bytes.starts_with(bom)) bytes.remove_prefix(bom.size());
  // Bytes that are not valid UTF-8 are taken as Latin-1, so any input yields some text.
  return foundation::isValidUtf8(bytes) ? std::string(bytes) : foundation::decodeLatin1(bytes);
}

}  // namespace

IniFile IniFile::parse(std::string_view bytes) {
  const std::string text = iniText(bytes);

  IniFile ini;
  // Stays null until the first section header, so key lines before it are skipped.
  std::map<std::string, std::string, std::less<>>* section = nullptr;
  std::string_view rest = text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const std::string_view line = trimIniBlanks(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') continue;
      // A repeated header reuses the same map, so its keys merge, and "[]" makes a section with an
      // empty name.
      section = &ini._sections[std::string(trimIniBlanks(line.substr(1, line.size() - 2)))];
      continue;
    }
    // Splits at the first '=', so a value may itself contain '=': "k = a=b" gives key k and value
    // a=b.
    const auto equals = line.find('=');
    if (section == nullptr || equals == std::string_view::npos) continue;
    const std::string_view key = trimIniBlanks(line.substr(0, equals));
    if (key.empty()) continue;
    // try_emplace keeps the first value of a key that repeats within one section.
    section->try_emplace(std::string(key), unquoted(trimIniBlanks(line.substr(equals + 1))));
  }
  return ini;
}

namespace {

using ReadFailure = IniFile::ReadFailure;

// The file's bytes, or why there are none; at most maxFileBytes are ever held.
std::optional<std::string> readBoundedFile(const std::string& path, ReadFailure& failure) {
  constexpr std::size_t limit = IniFile::maxFileBytes;
#ifdef Q_OS_UNIX
  // Non-blocking, so that opening a pipe does not wait for a writer; fstat then judges what was opened.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // Only a missing path or a path component that is no directory counts as missing; every other
    // open error is unreadable.
    failure = errno == ENOENT || errno == ENOTDIR ? ReadFailure::missing : ReadFailure::unreadable;
    return std::nullopt;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    failure = ReadFailure::unreadable;
    return std::nullopt;
  }
  // Directories, pipes and devices are refused here, after opening, so the check applies to what
  // was actually opened.
  if (!S_ISREG(status.st_mode)) {
    failure = ReadFailure::notRegularFile;
    return std::nullopt;
  }
  if (status.st_size < 0 || static_cast<std::size_t>(status.st_size) > limit) {
    failure = ReadFailure::tooLarge;
    return std::nullopt;
  }
  // One byte more than allowed tells a file that grew since fstat.
  std::string bytes(limit + 1, '\0');
  std::size_t size = 0;
  while (size < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      failure = ReadFailure::unreadable;
      return std::nullopt;
    }
    if (got == 0) break;
    size += static_cast<std::size_t>(got);
  }
#else
  // On other systems the checks run on the path before opening, and then at most limit + 1 bytes
  // are read.
  const QFileInfo info(QString::fromStdString(path));
  if (!info.exists()) {
    failure = ReadFailure::missing;
    return std::nullopt;
  }
  if (!info.isFile()) {
    failure = ReadFailure::notRegularFile;
    return std::nullopt;
  }
  if (info.size() < 0 || static_cast<std::size_t>(info.size()) > limit) {
    failure = ReadFailure::tooLarge;
    return std::nullopt;
  }
  QFile file(info.filePath());
  if (!file.open(QIODevice::ReadOnly)) {
    failure = ReadFailure::unreadable;
    return std::nullopt;
  }
  const QByteArray read = file.read(static_cast<qint64>(limit + 1));
  if (file.error() != QFileDevice::NoError) {
    failure = ReadFailure::unreadable;
    return std::nullopt;
  }
  std::string bytes(read.constData(), static_cast<std::size_t>(read.size()));
  const std::size_t size = bytes.size();
#endif
  // Reached with limit + 1 bytes only when the file grew past the cap after its size was checked.
  if (size > limit) {
    failure = ReadFailure::tooLarge;
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::optional<IniFile> IniFile::read(const std::string& path, ReadFailure* failure) {
  ReadFailure why = ReadFailure::unreadable;
  const std::optional<std::string> bytes = readBoundedFile(path, why);
  if (!bytes) {
    // The reason is written only on failure and only when a pointer is given.
    if (failure != nullptr) *failure = why;
    return std::nullopt;
  }
  return parse(*bytes);
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
  // Both lookups are exact and case-sensitive, and they take string_view directly through the
  // transparent comparators.
  const auto s = _sections.find(section);
  if (s == _sections.end()) return std::nullopt;
  const auto k = s->second.find(key);
  if (k == s->second.end()) return std::nullopt;
  return k->second;
}

}  // namespace pelmor_connection
