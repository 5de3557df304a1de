// The host suite's INI file and the connection data read from it.

#include "pelmor_connection/sockets/ini_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "pelmor_connection/api_client/api_info_helper.h"
#include "pelmor_connection/sockets/socket_connection.h"

using namespace pelmor_connection;

namespace {

// A global, because a Qt message handler is a plain function pointer and its lambda cannot
// capture. Null outside a case, so warnings at other times are dropped.
std::vector<QString>* warningSink = nullptr;

// ASSERT_EQ in a helper returns only from the helper, not from the calling test.
void makeFifo(const QString& path) { ASSERT_EQ(::mkfifo(path.toLocal8Bit().constData(), 0600), 0); }

void writeFile(const QString& path, const std::string& bytes) {
  // Binary mode keeps CR LF and byte order marks as given, and trunc replaces what an earlier pass
  // wrote at the same path.
  std::ofstream file(path.toStdString(), std::ios::binary | std::ios::trunc);
  file << bytes;
  ASSERT_TRUE(file.good());
}

// The UTF-8 text as UTF-16 with its byte order mark.
std::string utf16(const std::string& text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  // Converting from UTF-8 gives UTF-16 code units; a character beyond 16 bits would be written as
  // its two surrogates.
  for (const QChar c : QString::fromStdString(text)) {
    const auto high = static_cast<char>(c.unicode() >> 8), low = static_cast<char>(c.unicode() & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

TEST(IniFileTest, SectionsKeysCommentsAndBlanks) {
  const IniFile ini = IniFile::parse(
      "\xEF\xBB\xBF"  // UTF-8 byte order mark
      "; comment\r\n"
      "orphan=before any section\r\n"
      "[System]\r\n"
      "  SqlServer = SRV\\INST  \r\n"
      "# another comment\r\n"
      "Path=C:\\Kro\\data=x\r\n"
      "SqlServer=second\r\n"
      "no equals sign\r\n"
      "Empty=\r\n"
      "[ Other ]\n"
      "SqlServer=other\n");
  EXPECT_EQ(ini.value("System", "SqlServer"), "SRV\\INST");  // backslashes stay; the first of two counts
  // Only the first '=' splits key from value, so later ones stay in the value.
  EXPECT_EQ(ini.value("System", "Path"), "C:\\Kro\\data=x");
  // An empty value is present as "", unlike an absent key.
  EXPECT_EQ(ini.value("System", "Empty"), "");
  // Spaces inside the brackets are trimmed from the section name, and LF-only lines split like CR
  // LF.
  EXPECT_EQ(ini.value("Other", "SqlServer"), "other");
  EXPECT_EQ(ini.value("System", "sqlserver"), std::nullopt);  // names compare exactly
  EXPECT_EQ(ini.value("system", "SqlServer"), std::nullopt);
  // A key before the first section header belongs to no section.
  EXPECT_EQ(ini.value("System", "orphan"), std::nullopt);
}

TEST(IniFileTest, Latin1BytesAreRead) {
  const IniFile latin1 = IniFile::parse(
      "[System]\nSqlServer=B\xFC"
      "ro\\SQL\n");
  // The lone byte 0xFC is not valid UTF-8, so it is read as Latin-1 and returned in UTF-8 as C3
  // BC. Valid UTF-8 passes unchanged.
  EXPECT_EQ(latin1.value("System", "SqlServer"),
            "B\xC3\xBC"
            "ro\\SQL");
  const IniFile utf8 = IniFile::parse(
      "[System]\nSqlServer=B\xC3\xBC"
      "ro\n");
  EXPECT_EQ(utf8.value("System", "SqlServer"),
            "B\xC3\xBC"
            "ro");
}

struct HostCase {
  const char* name;
  std::map<std::string, std::string> values;
  ConnectionData expected;
  // The keys in the order they are expected to be asked; reading stops at the first key with a
  // usable host.
  std::vector<std::string> keysRead;
};

TEST(ConnectionDataTest, PortAndHostFallBackInOrder) {
  // Port and host fall back to 61496 and localhost. The host is the text before the last
  // backslash, so "\INST" leaves an empty host and gives localhost without asking further keys.
  const std::vector<HostCase> cases = {
      {"nothing", {}, {"localhost", 61496}, {"SocketPort", "LastConnection", "SqlServerIP", "SqlServer"}},
      {"last connection",
       {{"SocketPort", "5123"}, {"LastConnection", "10.1.2.3"}, {"SqlServerIP", "10.9.9.9"}},
       {"10.1.2.3", 5123},
       {"SocketPort", "LastConnection"}},
      {"server ip",
       {{"SqlServerIP", "192.168.7.20"}, {"SqlServer", "SRV"}},
       {"192.168.7.20", 61496},
       {"SocketPort", "LastConnection", "SqlServerIP"}},
      {"server and instance",
       {{"SqlServer", "SRV\\INST"}},
       {"SRV", 61496},
       {"SocketPort", "LastConnection", "SqlServerIP", "SqlServer"}},
      {"before the last backslash",
       {{"LastConnection", "HOST\\A\\B"}},
       {"HOST\\A", 61496},
       {"SocketPort", "LastConnection"}},
      {"blank values count as absent",
       {{"SocketPort", ""}, {"LastConnection", ""}, {"SqlServer", "SRV"}},
       {"SRV", 61496},
       {"SocketPort", "LastConnection", "SqlServerIP", "SqlServer"}},
      {"instance only",
       {{"LastConnection", "\\INST"}},
       {"localhost", 61496},
       {"SocketPort", "LastConnection"}},
  };
  for (const HostCase& c : cases) {
    std::vector<std::string> asked;
    const ConnectionData data =
        connectionDataFromIni([&](const std::string& key) -> std::optional<std::string> {
          // Records every key asked, including ones with no value.
          asked.push_back(key);
          const auto it = c.values.find(key);
          if (it == c.values.end()) return std::nullopt;
          return it->second;
        });
    EXPECT_EQ(data, c.expected) << c.name << ": " << data.host << ":" << data.port;
    EXPECT_EQ(asked, c.keysRead) << c.name;
  }
}

TEST(ConnectionDataTest, APortThatIsNoPortGivesTheDefault) {
  // Non-digits, a sign, a leading space, 0, anything above 65535 and a value past any integer all
  // give the default; 65535 itself is kept.
  for (const char* port : {"abc", "61o00", "-5", "0", "65536", "99999999999", "+80", " 80"}) {
    const ConnectionData data =
        connectionDataFromIni([&](const std::string& key) -> std::optional<std::string> {
          if (key == "SocketPort") return port;
          return std::nullopt;
        });
    EXPECT_EQ(data.port, 61496) << port;
  }
  const ConnectionData data = connectionDataFromIni([](const std::string& key) -> std::optional<std::string> {
    if (key == "SocketPort") return "65535";
    return std::nullopt;
  });
  EXPECT_EQ(data.port, 65535);
}

// Only a regular file of at most the size bound is read; read tells why it gave nothing.
TEST(IniFileTest, ReadTakesOnlyARegularFileWithinTheBound) {
  using Failure = IniFile::ReadFailure;
  struct Case {
    const char* name;
    std::function<void(const QString& path)> make;
    std::optional<Failure> failure;  // none: read
  };
  // 26 bytes, padded with ';' comment characters to exactly maxFileBytes in the first case.
  const std::string section = "[System]\nSocketPort=61499\n";
  // The inner lambda holds its own copy of bytes, so it outlives the call that made it.
  const auto file = [](std::string bytes) { return [bytes](const QString& path) { writeFile(path, bytes); }; };
  const std::vector<Case> cases = {
      {"exactly at the bound", file(section + std::string(IniFile::maxFileBytes - section.size(), ';')), {}},
      {"one byte above the bound", file(section + std::string(IniFile::maxFileBytes - section.size() + 1, ';')),
       Failure::tooLarge},
      {"a link to a file", [&](const QString& path) {
         writeFile(path + ".real", section);
         ASSERT_TRUE(QFile::link(path + ".real", path));
       }, {}},
      {"missing", [](const QString&) {}, Failure::missing},
      {"a pipe without a writer", [](const QString& path) { makeFifo(path); }, Failure::notRegularFile},
      {"a link to /dev/zero", [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
       Failure::notRegularFile},
      {"a directory", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, Failure::notRegularFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh directory per case, removed with everything in it when the pass ends.
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("Halvorn.ini"));
    c.make(path);
    // Preset so a failing case shows that read wrote its own reason.
    Failure failure = Failure::unreadable;
    const std::optional<IniFile> ini = IniFile::read(path.toStdString(), &failure);
    EXPECT_EQ(ini.has_value(), !c.failure.has_value());
    if (ini) {
      EXPECT_EQ(ini->value("System", "SocketPort"), "61499");
    }
    if (c.failure) {
      EXPECT_EQ(failure, *c.failure);
    }
  }
}

// Files as Windows programs write them: UTF-16 or UTF-8 with a byte order mark, values in double quotes.
TEST(IniFileTest, RealFilesInEveryEncodingWithQuotedValues) {
  // Spaces outside the quotes are trimmed before one pair of quotes is taken off. A lone opening
  // quote stays, and "" gives an empty value.
  const std::string text =
      "; Halvorn\r\n"
      "[System]\r\n"
      "SocketPort=\"5123\"\r\n"
      "LastConnection = \"B\xC3\xBCro-SRV\\INST\" \r\n"
      "Twice=\"\"inner\"\"\r\n"
      "Half=\"open\r\n"
      "Empty=\"\"\r\n";
  const std::vector<std::pair<const char*, std::string>> files = {
      {"UTF-16 LE", utf16(text, false)},
      {"UTF-16 BE", utf16(text, true)},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + text},
      {"UTF-8", text},
  };
  QTemporaryDir directory;
  ASSERT_TRUE(directory.isValid());
  // Each encoding overwrites the same file, so only the byte order mark tells them apart.
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    const QString path = directory.filePath(QStringLiteral("Halvorn.ini"));
    writeFile(path, bytes);
    const std::optional<IniFile> ini = IniFile::read(path.toStdString());
    ASSERT_TRUE(ini.has_value());
    EXPECT_EQ(ini->value("System", "Twice"), "\"inner\"");  // one pair only
    EXPECT_EQ(ini->value("System", "Half"), "\"open");
    EXPECT_EQ(ini->value("System", "Empty"), "");
    const ConnectionData data =
        connectionDataFromIni([&](const std::string& key) { return ini->value("System", key); });
    // The host is the quoted value up to its last backslash, and the port comes from the quoted
    // "5123".
    EXPECT_EQ(data, (ConnectionData{"B\xC3\xBCro-SRV", 5123})) << data.host << ":" << data.port;
  }
}

// A file that is there but gives neither a port nor an address is named in one warning.
TEST(IniFileTest, AnUnusableFileIsLoggedOnce) {
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg && warningSink != nullptr) warningSink->push_back(text);
      });
  // The INI file is read only while desktop mode holds.
  ApiInfoHelper::setDesktopOverride(true);
  struct Case {
    const char* name;
    std::function<void(const QString& path)> make;  // puts the file (or what stands for it) in place
    std::size_t warnings;
  };
  const auto file = [](std::string bytes) { return [bytes](const QString& path) { writeFile(path, bytes); }; };
  const std::string usable = "[System]\nSocketPort=61499\nLastConnection=127.0.0.1\n";
  // A file with an address but no port is usable. The others give one warning: no System section,
  // UTF-16 without its mark, not a regular file, or too large even with usable content.
  const std::vector<Case> cases = {
      {"no file", [](const QString&) {}, 0},
      {"usable", file(utf16("[System]\r\nSocketPort=61499\r\nLastConnection=127.0.0.1\r\n", false)), 0},
      {"address only", file("[System]\nSqlServer=127.0.0.1\n"), 0},
      {"no section System", file("[Other]\nSocketPort=61499\n"), 1},
      {"UTF-16 without its mark", file(utf16("[System]\r\nSocketPort=61499\r\n", false).substr(2)), 1},
      {"a directory", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, 1},
      // These are never read: no wait for a writer, no endless read.
      {"a pipe without a writer", [](const QString& path) { makeFifo(path); }, 1},
      {"a link to /dev/zero",
       [](const QString& path) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); }, 1},
      {"a usable file above the size bound", file(usable + std::string(IniFile::maxFileBytes, ';')), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString path = directory.filePath(QStringLiteral("Halvorn.ini"));
    c.make(path);
    std::vector<QString> warnings;
    warningSink = &warnings;
    {
      SocketConnection connection({.iniDirectory = directory.path().toStdString()});
      if (c.warnings > 0) {
        // After a warning, the connection falls back to localhost:61496.
        EXPECT_EQ(connection.connectionData(), (ConnectionData{"localhost", 61496}));
      }
    }
    warningSink = nullptr;
    std::size_t naming = 0;
    // Only warnings that contain the file's path are counted; others are ignored.
    for (const QString& line : warnings) naming += line.contains(path) ? 1 : 0;
    EXPECT_EQ(naming, c.warnings);
  }
  ApiInfoHelper::setDesktopOverride(std::nullopt);
  // Restores the handler that was active before the test.
  qInstallMessageHandler(previous);
}

}  // namespace
