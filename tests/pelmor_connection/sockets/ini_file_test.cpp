// The host suite's INI file and the connection data read from it.

#include "pelmor_connection/sockets/ini_file.h"

#include <gtest/gtest.h>

#include "pelmor_connection/sockets/socket_connection.h"

using namespace pelmor_connection;

namespace {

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
  EXPECT_EQ(ini.value("System", "Path"), "C:\\Kro\\data=x");
  EXPECT_EQ(ini.value("System", "Empty"), "");
  EXPECT_EQ(ini.value("Other", "SqlServer"), "other");
  EXPECT_EQ(ini.value("System", "sqlserver"), std::nullopt);  // names compare exactly
  EXPECT_EQ(ini.value("system", "SqlServer"), std::nullopt);
  EXPECT_EQ(ini.value("System", "orphan"), std::nullopt);
}

TEST(IniFileTest, Latin1BytesAreRead) {
  const IniFile latin1 = IniFile::parse(
      "[System]\nSqlServer=B\xFC"
      "ro\\SQL\n");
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
  std::vector<std::string> keysRead;
};

TEST(ConnectionDataTest, PortAndHostFallBackInOrder) {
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

}  // namespace
