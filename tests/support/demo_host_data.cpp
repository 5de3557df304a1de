/*
 * Answers the companion's requests with canned JSON for a demo host. demoAnswer routes on method
 * and path, checks sign-in against the fixed employees and shared password, and otherwise serves
 * company, employee, license, state, calendar and per-company record lists. The record builders
 * rebuild their arrays on each call, with dates counted back from today and clock times turned
 * into UTC, so the data looks recent on whatever day the test runs. recommendations reshapes the
 * same documents, projects and addresses into search results, and splitCompanyPath with
 * knownCompany gates every per-company path. installDemoData makes demoAnswer the fallback of a
 * FakeHostServer, so queued answers and routes set by a test still come first.
 */
#include "support/demo_host_data.h"

#include <map>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QUrlQuery>

namespace test_support {

namespace {

using foundation::Json;

// 64 x 64 PNG pictures.
// clang-format off
constexpr const char* kCompanyLogo =
    "iVBORw0KGgoAAAANSUhEUgAAAEAAAABACAYAAACqaXHeAAABPklEQVR42u3bUQ7CQAgEUG/i0byet8SY6I/R1O3CMAOQ9LOb8L7a"
    "ZbhcpjB1vd1t5WnXcBkQ78ZlIKIbp4VAN04Dkd14KoS9qiWCfVQrBPtRLRDsoEoj2J9VEsEWqxSCnawSCM8Xd0oe4f1iFYStr7x2"
    "CN9eroCw/Y3fAuHoAHUElz+8sggrhygjuP3fl0I4e5AqgusNjyKC+xWXGkLI/Z4sguehSghhN7wqCKFX3AoI4Xf87AiQIQczAmzK"
    "w4oAHXMxIsDnfGwIKYNOJoS0SS8LQuqomwEhfd6fiUATeMhCoEp8ZCDQRV7QCJS5HxQCdfAJgUCf/opEkIm/RSFIZQC9ESRDkJ4I"
    "sklQDwT5KOwuQok88NkqFYqGNq+OUDoeD21eDaHVogS0eXaEWZmZpalZm5vFyVmdneXpqaV6AFzOBmfJYpoUAAAAAElFTkSuQmCC";
constexpr const char* kAvatar =
    "iVBORw0KGgoAAAANSUhEUgAAAEAAAABACAYAAACqaXHeAAABQ0lEQVR42u3byw3CQAxF0dRFE3RCdzTCjj0FIFFA2COIEmw/X8se"
    "adZwD0hR5rMsM2LH/fFcLbNldFmMqHA8hCocB5EVjoCgxMsRaOFSCHp8KEKV+BCEavGuCFXjXRCqx5sRWgNEfJHX7bprpiNkxiMQ"
    "MsMjIVJ+fRLALgRSvPxfQIyXIrQGIMdLEAagMwDt0Sd/JA7AAAzASkcIfTkagKCFCHK8BID4NjgAagDSilAqQPaaIAIAu1o8AAMw"
    "AKEfdLqc/5rSHSNKtAojbEXIOzwKwh0gOtwbwnVlWB1vRXDbF8gKt0K47A5R4o8iuOwN0uKPIJh3iKnxexBczge0APiFQI/fQjCf"
    "E6oS/w3BfEqsWvwngvmsYGUAl9OiVQFczwu3jq+GEHpnoHU8GSLl3lDreAIE7v5g23AVRMl7xC2jK403N0mngW0w4HQAAAAASUVO"
    "RK5CYII=";
// clang-format on

HostAnswer ok(const Json& body) { return HostAnswer::json(200, body.dump()); }

// The error body carries a null errorCode, unlike the default fallback of FakeHostServer, whose
// body has only errorMessage.
HostAnswer notFound() { return HostAnswer::json(404, R"({"errorMessage":"Not Found","errorCode":null})"); }

// Both count and totalCount equal the full array size because these lists are never paged; three
// projects give {"projects":[...],"count":3,"totalCount":3}.
Json countedList(const char* name, const Json& items) {
  return Json{{name, items}, {"count", items.size()}, {"totalCount", items.size()}};
}

// Reads one query parameter from the raw URL, fully percent-decoded; a URL without '?' or without
// that parameter yields an empty string, so events then get an empty ownerKey and recommendations
// match no type.
std::string query(const HostRequest& request, const char* name) {
  const auto mark = request.url.find('?');
  if (mark == std::string::npos) return {};
  const QUrlQuery items(QString::fromStdString(request.url.substr(mark + 1)));
  return items.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded).toStdString();
}

// Date only, in ISO form and the local calendar; daysAgo(0) is today's date with no time part.
std::string daysAgo(int days) {
  return QDate::currentDate().addDays(-days).toString(Qt::ISODate).toStdString();
}

// A local time of a day from today, in UTC as the server writes it.
std::string localTime(int dayOffset, int hour, int minute) {
  // The instant is built in local time before converting, so in a zone one hour ahead of UTC, hour
  // 9 and minute 0 give an 08:00 UTC string with milliseconds.
  const QDateTime local(QDate::currentDate().addDays(dayOffset), QTime(hour, minute));
  return local.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

// Entries differ in which optional fields they carry (the third has no totalValue, currency or
// status), and recommendations copies those fields only where present.
Json documents() {
  return Json::array({
      {{"key", "AR-2024-0153"},
       {"date", daysAgo(0)},
       {"documentType", "outgoingInvoice"},
       {"postAddress", {{"line1", "Bäckerei Krume"}}},
       {"totalValue", 1249.5},
       {"currency", "EUR"},
       {"status", "offen"},
       {"subject", "Wartung Kühlanlage"},
       {"lastChangeDateTime", localTime(0, 8, 15)}},
      {{"key", "ER-2024-0088"},
       {"date", daysAgo(1)},
       {"documentType", "incomingInvoice"},
       {"postAddress", {{"line1", "Elektro Funke KG"}}},
       {"totalValue", 380.0},
       {"currency", "EUR"},
       {"subject", "Ersatzteile"},
       {"lastChangeDateTime", localTime(-1, 16, 40)}},
      {{"key", "KD-2024-0412"},
       {"date", daysAgo(2)},
       {"documentType", "serviceDocument"},
       {"postAddress", {{"line1", "Hotel Seeblick"}}},
       {"subject", "Heizungscheck"},
       {"lastChangeDateTime", localTime(-2, 11, 5)}},
      {{"key", "AG-2024-0031"},
       {"date", daysAgo(4)},
       {"documentType", "outgoingCredit"},
       {"postAddress", {{"line1", "Gärtnerei Blum"}}},
       {"totalValue", 89.9},
       {"currency", "EUR"},
       {"subject", "Gutschrift Rücksendung"},
       {"lastChangeDateTime", localTime(-4, 9, 30)}},
  });
}

Json projects() {
  return Json::array({
      {{"key", "P-1001"},
       {"projectType", "active"},
       {"startDate", daysAgo(30)},
       {"subject", "Neubau Lagerhalle"},
       {"postAddress", {{"line1", "Bau & Boden GmbH"}}},
       {"lastChangeDateTime", localTime(0, 7, 50)}},
      {{"key", "P-0994"},
       {"projectType", "pending"},
       {"startDate", daysAgo(12)},
       {"subject", "Sanierung Dach"},
       {"postAddress", {{"line1", "Hotel Seeblick"}}},
       {"lastChangeDateTime", localTime(-1, 14, 0)}},
      {{"key", "P-0987"},
       {"projectType", "closed"},
       {"startDate", daysAgo(90)},
       {"subject", "Umbau Filiale Nord"},
       {"postAddress", {{"line1", "Bäckerei Krume"}}},
       {"lastChangeDateTime", localTime(-6, 10, 20)}},
  });
}

Json addresses() {
  return Json::array({
      {{"key", "K-10023"},
       {"addressType", "customer"},
       {"postAddresses", Json::array({{{"line1", "Bäckerei Krume"},
                                       {"street", "Hauptstraße 12"},
                                       {"zipCodeAndCity", "79098 Freiburg"}}})},
       {"lastChangeDateTime", localTime(0, 9, 0)}},
      {{"key", "L-20007"},
       {"addressType", "supplier"},
       {"postAddresses", Json::array({{{"line1", "Elektro Funke KG"},
                                       {"street", "Am Ring 3"},
                                       {"zipCodeAndCity", "77652 Offenburg"}}})},
       {"lastChangeDateTime", localTime(-1, 15, 30)}},
      {{"key", "K-10019"},
       {"addressType", "customer"},
       {"postAddresses",
        Json::array(
            {{{"line1", "Hotel Seeblick"}, {"street", "Uferweg 1"}, {"zipCodeAndCity", "78462 Konstanz"}}})},
       {"lastChangeDateTime", localTime(-3, 8, 45)}},
  });
}

// The recommended records of the asked resource types, in the search model's shape.
Json recommendations(const std::string& resourceTypes) {
  // Results are appended by type in a fixed order, documents, then projects, then addresses,
  // whatever order the parameter lists them in.
  Json results = Json::array();
  // A plain substring test on the raw parameter, so "documents,projects" matches both document and
  // project, and an empty parameter matches nothing.
  const auto wanted = [&](const char* type) { return resourceTypes.find(type) != std::string::npos; };
  if (wanted("document")) {
    for (const auto& d : documents()) {
      Json value = {{"key", d["key"]},
                    {"date", d["date"]},
                    {"documentType", d["documentType"]},
                    {"subject", d["subject"]},
                    {"postAddress", d["postAddress"]}};
      // The third document has neither field, so its result omits them rather than holding null.
      if (d.contains("totalValue")) value["totalValue"] = d["totalValue"];
      if (d.contains("currency")) value["currency"] = d["currency"];
      results.push_back({{"value", {{"document", value}}}});
    }
  }
  if (wanted("project")) {
    for (const auto& p : projects()) {
      results.push_back({{"value",
                          {{"project",
                            {{"key", p["key"]},
                             {"projectType", p["projectType"]},
                             {"startDate", p["startDate"]},
                             {"subject", p["subject"]}}}}}});
    }
  }
  if (wanted("address")) {
    for (const auto& a : addresses()) {
      results.push_back({{"value",
                          {{"address",
                            {{"key", a["key"]},
                             {"date", daysAgo(1)},
                             {"addressType", a["addressType"]},
                             {"postAddresses", a["postAddresses"]}}}}}});
    }
  }
  // count mirrors the number of results; unlike countedList there is no totalCount.
  return Json{{"recommendationResults", results}, {"count", results.size()}};
}

// One calendar entry as a day offset from today and local clock times; a null location means the
// event carries no location field.
struct DemoEvent {
  const char* key;
  const char* category;
  const char* subject;
  int day;  // from today
  int startHour, startMinute, endHour, endMinute;
  bool wholeDay;
  const char* location;
};

// The given owner key is stamped on every event, so any owner, including an empty one, gets the
// same four events.
Json calendarEvents(const std::string& ownerKey) {
  const DemoEvent events[] = {
      {"T-1", "Termin", "Kundentermin Bäckerei Krume", 0, 9, 0, 10, 30, false, "Freiburg"},
      {"T-2", "Intern", "Teambesprechung", 0, 13, 30, 14, 15, false, "Besprechungsraum"},
      {"T-3", "Service", "Wartung Hotel Seeblick", 1, 8, 0, 12, 0, false, "Konstanz"},
      {"T-4", "Intern", "Inventur", 2, 0, 0, 23, 59, true, nullptr},
  };
  Json list = Json::array();
  for (const DemoEvent& e : events) {
    Json event = {{"key", e.key},
                  {"eventCategory", e.category},
                  {"subject", e.subject},
                  {"ownerKey", ownerKey},
                  {"startDateTime", localTime(e.day, e.startHour, e.startMinute)},
                  {"endDateTime", localTime(e.day, e.endHour, e.endMinute)},
                  {"wholeDayEvent", e.wholeDay}};
    if (e.location != nullptr) event["location"] = e.location;
    list.push_back(std::move(event));
  }
  return list;
}

// Categories are keyed by a string index, and their names match the category values used by
// calendarEvents.
Json calendarSettings() {
  return Json{
      {"eventCategories",
       Json::array(
           {{{"index", "1"},
             {"eventCategory", {{"name", "Termin"}, {"description", "Kundentermin"}, {"color", "#1F5FA8"}}}},
            {{"index", "2"},
             {"eventCategory",
              {{"name", "Intern"}, {"description", "Interne Termine"}, {"color", "2E9E5B"}}}},
            {{"index", "3"},
             {"eventCategory",
              {{"name", "Service"}, {"description", "Serviceeinsatz"}, {"color", "#E07B00"}}}}})}};
}

// The list is copied once into a function-local static, so the returned pointer stays valid for
// the rest of the program; null means no employee has that exact, case-sensitive key.
const DemoEmployee* findEmployee(const std::string& key) {
  static const std::vector<DemoEmployee> all = DemoData::employees();
  for (const auto& employee : all) {
    if (employee.key == key) return &employee;
  }
  return nullptr;
}

// Exact comparison with each offered name; a fresh list is built per call.
bool knownCompany(const std::string& name) {
  for (const auto& company : DemoData::companies()) {
    if (company == name) return true;
  }
  return false;
}

// "/v1/companies/<company>/<rest>": the company and the rest ("" for the company itself).
bool splitCompanyPath(const std::string& path, std::string& company, std::string& rest) {
  static const std::string prefix = "/v1/companies/";
  // rfind from position 0 can only match at the start, which makes this a prefix test.
  if (path.rfind(prefix, 0) != 0) return false;
  const std::string tail = path.substr(prefix.size());
  const auto slash = tail.find('/');
  // "/v1/companies/Beispiel AG/projects" gives company "Beispiel AG" and rest "projects"; without
  // a further slash rest is empty; "/v1/companies/x/a/b" keeps "a/b" as rest, which no route
  // matches.
  company = tail.substr(0, slash);
  rest = slash == std::string::npos ? std::string() : tail.substr(slash + 1);
  return true;
}

}  // namespace

std::vector<std::string> DemoData::companies() { return {"Muster GmbH", "Beispiel AG"}; }

std::vector<DemoEmployee> DemoData::employees() {
  return {{"ADMIN", "Administrator"}, {"MEIER", "Anna Meier"}, {"SCHULZ", "Jonas Schulz"}};
}

// The credential POST is the only non-GET path; exact paths are tried before the employee prefix
// and the company paths, and anything unmatched falls through to 404.
HostAnswer demoAnswer(const HostRequest& request) {
  const std::string path = request.path();
  if (request.method == "POST" && path == "/v1/verifyCredentials") {
    // Sign-in succeeds only when the body is an object whose user is a known employee key and
    // whose pass equals the shared password; absent fields default to empty strings and fail.
    const bool matches = request.body && request.body->is_object() &&
                         findEmployee(request.body->value("user", "")) &&
                         request.body->value("pass", "") == DemoData::password;
    // Success is a 204 with an empty response string; failure is a 401 with an error body.
    if (matches) return HostAnswer::json(204, "");
    return HostAnswer::json(401, R"({"errorMessage":"Unauthorized","errorCode":null})");
  }
  // Every other method gets 404, including POSTs to the data paths below.
  if (request.method != "GET") return notFound();
  if (path == "/v1/companies") {
    Json list = Json::array();
    for (const auto& name : DemoData::companies())
      list.push_back({{"companyName", name}, {"companyDataReadyToUse", true}});
    return ok(countedList("companies", list));
  }
  if (path == "/v1/employees") {
    Json list = Json::array();
    for (const auto& employee : DemoData::employees())
      list.push_back({{"key", employee.key}, {"name", employee.name}});
    return ok(countedList("employees", list));
  }
  // Whatever follows the prefix is the key, so "/v1/employees/MEIER" returns that employee with
  // the avatar image, while an unknown or empty key gives 404.
  if (path.rfind("/v1/employees/", 0) == 0) {
    const DemoEmployee* employee = findEmployee(path.substr(std::string("/v1/employees/").size()));
    if (employee == nullptr) return notFound();
    return ok({{"key", employee->key}, {"name", employee->name}, {"avatar", kAvatar}});
  }
  if (path == "/v1/system/licenseDetails") {
    return ok({{"product", DemoData::product},
               {"licenseHolder", "Muster GmbH"},
               {"licenseNumber", DemoData::licenseNumber},
               {"maxUsers", 5},
               {"modules", Json::array()}});
  }
  if (path == "/v1/system/PELMORstate") {
    return ok(
        {{"activeUsers", 2}, {"backupStatus", "upToDate"}, {"lastBackupDateTime", localTime(-1, 22, 0)}});
  }
  // The ownerKey parameter is echoed into each event; it does not filter them.
  if (path == "/v1/calendarEvents")
    return ok(countedList("calendarEvents", calendarEvents(query(request, "ownerKey"))));
  if (path == "/v1/globalSettings/calendarEvents") return ok(calendarSettings());
  std::string company;
  std::string rest;
  // Unknown companies and unknown sub-paths of a known one fall through to 404; the bare company
  // path adds the logo image that the company list leaves out.
  if (splitCompanyPath(path, company, rest) && knownCompany(company)) {
    if (rest.empty())
      return ok({{"companyName", company}, {"companyDataReadyToUse", true}, {"companyLogo", kCompanyLogo}});
    if (rest == "documents") return ok(countedList("documents", documents()));
    if (rest == "projects") return ok(countedList("projects", projects()));
    if (rest == "addresses") return ok(countedList("addresses", addresses()));
    // resourceTypes comes from the query string, which path() has already stripped from the path
    // compared here.
    if (rest == "searchRecommended") return ok(recommendations(query(request, "resourceTypes")));
  }
  return notFound();
}

void installDemoData(FakeHostServer& host) { host.setFallback(&demoAnswer); }

}  // namespace test_support
