// The app record rules, through test-only records that use every field kind.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <functional>

#include "foundation/errors.h"
#include "pelmor_connection/models/app_model_rules.h"
#include "support/time_zone.h"

using foundation::DateTime;
using foundation::Json;

namespace rules_sample {

// Shade's enumTable, found through the enum's own type, gives the type name "Shade" and the exact
// text for each value. The JSON reader and writer use that text, and the text form prefixes it
// with the type name, as in Shade.lightBlue.
enum class Shade { lightBlue, dark };
constexpr auto enumTable(Shade) {
  return foundation::model::EnumTable<Shade, 2>{"Shade",
                                                {{{Shade::lightBlue, "lightBlue"}, {Shade::dark, "dark"}}}};
}

// Inner is a minimal nested record with one required string. Sample uses it as a single optional
// field and as list items, so Inner needs the reader macro too.
class Inner {
 public:
  struct Fields {
    foundation::Required<std::string> name;
    static constexpr std::string_view className = "Inner";
    static constexpr auto fieldTable() {
      return std::tuple{foundation::model::required("name", &Fields::name)};
    }
  };
  explicit Inner(Fields fields) : _fields(std::move(fields)) {}
  // Dereferencing the Required wrapper relies on construction never leaving name out, which the
  // Fields struct enforces at compile time.
  const std::string& name() const { return *_fields.name; }
  WD_APP_RECORD_OPERATIONS(Inner)
  WD_APP_RECORD_READER(Inner)

 private:
  Fields _fields;
};

// Same field name and type as Inner, another record type.
class Twin {
 public:
  struct Fields {
    foundation::Required<std::string> name;
    static constexpr std::string_view className = "Twin";
    static constexpr auto fieldTable() {
      return std::tuple{foundation::model::required("name", &Fields::name)};
    }
  };
  explicit Twin(Fields fields) : _fields(std::move(fields)) {}
  // Twin declares operations but no reader, because the tests only build it directly and compare
  // its hash with Inner's.
  WD_APP_RECORD_OPERATIONS(Twin)

 private:
  Fields _fields;
};

// Sample holds one field of each kind the rules handle: required text, integer, double, bool,
// date-time, enum, nested record, list of records, list of strings and a redacted text.
class Sample {
 public:
  struct Fields {
    // text is the only Required field. Brace-initialising Fields without it does not compile, and
    // the reader rejects JSON that lacks it or has it null.
    foundation::Required<std::string> text;
    // The reader takes only JSON integers that fit int64_t. For example, 12.0 is a float even
    // though it is whole, so it throws TypeError.
    std::optional<int64_t> count;
    // Any JSON number is accepted here, so the integer 2 reads as 2.0. The writer prints whole
    // values with a decimal point, as in 5.0.
    std::optional<double> ratio;
    std::optional<bool> flag;
    // UTC and local values keep their kind through JSON. UTC is written with a trailing Z and
    // local without one. Microseconds appear only when they are nonzero.
    std::optional<DateTime> when;
    std::optional<Shade> shade;
    std::optional<Inner> inner;
    std::optional<std::vector<Inner>> items;
    std::optional<std::vector<std::string>> tags;
    // Marked redacted in fieldTable, so the text form prints *** for a present value while toJson
    // still writes it in full.
    std::optional<std::string> secret;

    static constexpr std::string_view className = "Sample";
    // The tuple order is the order in which toJson and toString emit members, and the writer and
    // text-form tests check that order exactly.
    static constexpr auto fieldTable() {
      namespace fm = foundation::model;
      return std::tuple{
          fm::required("text", &Fields::text),   fm::optional("count", &Fields::count),
          fm::optional("ratio", &Fields::ratio), fm::optional("flag", &Fields::flag),
          fm::optional("when", &Fields::when),   fm::optional("shade", &Fields::shade),
          fm::optional("inner", &Fields::inner), fm::optional("items", &Fields::items),
          fm::optional("tags", &Fields::tags),   fm::optional("secret", &Fields::secret).redacted()};
    }
  };
  explicit Sample(Fields fields) : _fields(std::move(fields)) {}
  const std::optional<int64_t>& count() const { return _fields.count; }
  const std::optional<double>& ratio() const { return _fields.ratio; }
  const std::optional<bool>& flag() const { return _fields.flag; }
  const std::optional<DateTime>& when() const { return _fields.when; }
  const std::optional<Shade>& shade() const { return _fields.shade; }
  const std::optional<Inner>& inner() const { return _fields.inner; }
  const std::optional<std::vector<Inner>>& items() const { return _fields.items; }
  const std::optional<std::vector<std::string>>& tags() const { return _fields.tags; }
  WD_APP_RECORD_OPERATIONS(Sample)
  WD_APP_RECORD_READER(Sample)

 private:
  Fields _fields;
};

// Every class gets its operations defined, but only the classes that declare the reader macro
// in-class also get DEFINE_READER.
WD_APP_RECORD_DEFINE(Inner)
WD_APP_RECORD_DEFINE_READER(Inner)
WD_APP_RECORD_DEFINE(Twin)
WD_APP_RECORD_DEFINE(Sample)
WD_APP_RECORD_DEFINE_READER(Sample)

}  // namespace rules_sample

namespace {

using rules_sample::Inner;
using rules_sample::Sample;
using rules_sample::Shade;

// Construction must name every required field; the check needs a template context.
template <class F>
concept BuildsWithoutText = requires {
  F{.count = 1};
};
// The concepts are checked in a template context because a failing designated initialiser would
// otherwise be a hard compile error, not a false result.
template <class F>
concept BuildsWithText = requires {
  F{.text = "t", .count = 1};
};
// Leaving out text must not compile while naming it must, and Sample itself cannot be
// default-constructed.
static_assert(!BuildsWithoutText<Sample::Fields>);
static_assert(BuildsWithText<Sample::Fields>);
static_assert(!std::is_default_constructible_v<Sample>);
// Inner and Twin have the same field layout, but no == exists across the two record types.
static_assert(!std::equality_comparable_with<Inner, rules_sample::Twin>);

// Each case supplies only extra members, each starting with a comma. For example, ,"count":12
// becomes {"text":"t","count":12}.
Sample read(const std::string& members) {
  return Sample::fromJson(Json::parse(R"({"text":"t")" + members + "}"));
}

// Every field is set and the microseconds are zero. Each call builds a new, equal object, which
// the round-trip and equality tests rely on.
Sample full() {
  return Sample({.text = "t",
                 .count = 1,
                 .ratio = 5.0,
                 .flag = false,
                 .when = DateTime::utc(2022, 6, 22, 12, 38, 18),
                 .shade = Shade::lightBlue,
                 .inner = Inner({.name = "i"}),
                 .items = std::vector{Inner({.name = "a"})},
                 .tags = std::vector<std::string>{"x", "y"},
                 .secret = "hunter2"});
}

TEST(AppRecordReader, TakesEachKindOnlyInItsOwnJsonType) {
  struct Case {
    std::string members;
    std::function<bool(const Sample&)> check;
  };
  // Unknown members such as "status" are ignored, and an explicit null for an optional field reads
  // as absent. An empty list stays present and empty, which is different from null.
  const Case accepted[] = {
      {R"(,"count":12)", [](const Sample& s) { return s.count() == 12; }},
      {R"(,"ratio":2)", [](const Sample& s) { return s.ratio() == 2.0; }},
      {R"(,"ratio":2.5)", [](const Sample& s) { return s.ratio() == 2.5; }},
      {R"(,"flag":true)", [](const Sample& s) { return s.flag() == true; }},
      {R"(,"when":"2022-06-22T12:38:18.000005Z")",
       [](const Sample& s) { return s.when() == DateTime::utc(2022, 6, 22, 12, 38, 18, 0, 5); }},
      {R"(,"shade":"lightBlue")", [](const Sample& s) { return s.shade() == Shade::lightBlue; }},
      {R"(,"inner":{"name":"n"})", [](const Sample& s) { return s.inner() && s.inner()->name() == "n"; }},
      {R"(,"items":[])", [](const Sample& s) { return s.items() && s.items()->empty(); }},
      {R"(,"items":null)", [](const Sample& s) { return !s.items(); }},
      {R"(,"tags":["a","b"])",
       [](const Sample& s) {
         return s.tags() == std::vector<std::string>{"a", "b"};
       }},
      {R"(,"count":null,"inner":null,"status":5)", [](const Sample& s) { return !s.count() && !s.inner(); }},
  };
  // Streaming the member text into the failure message names the case that failed.
  for (const auto& c : accepted) EXPECT_TRUE(c.check(read(c.members))) << c.members;

  // Each member needs its exact JSON type. 9223372036854775808 is one past the largest int64_t, 1
  // is not a bool, and a single null or incomplete record in a list fails the whole field.
  const char* wrongType[] = {R"(,"count":12.0)",
                             R"(,"count":"12")",
                             R"(,"count":9223372036854775808)",
                             R"(,"ratio":"2")",
                             R"(,"flag":"true")",
                             R"(,"flag":1)",
                             R"(,"when":5)",
                             R"(,"shade":1)",
                             R"(,"inner":[{"name":"n"}])",
                             R"(,"inner":{})",
                             R"(,"items":{"name":"n"})",
                             R"(,"items":[5])",
                             R"(,"items":[null])",
                             R"(,"items":[{"name":"a"},{}])",
                             R"(,"tags":["a",1])",
                             R"(,"secret":["s"])"};
  for (const char* members : wrongType) EXPECT_THROW(read(members), foundation::TypeError) << members;
  // The JSON type here is right (a string), so an unknown value is an ArgumentError, not a
  // TypeError. The match is exact: a different case, a prefix or an empty string all fail.
  for (const char* members : {R"(,"shade":"LightBlue")", R"(,"shade":"light")", R"(,"shade":"")"}) {
    EXPECT_THROW(read(members), foundation::ArgumentError) << members;
  }
  // A string whose date format is not recognised raises FormatException, which is separate from
  // the type and enum errors.
  EXPECT_THROW(read(R"(,"when":"22.06.2022")"), foundation::FormatException);
  // Missing, null or non-string text throws TypeError, as does any top-level document that is not
  // an object.
  for (const char* input : {"{}", R"({"text":null})", R"({"text":5})", "[]", "\"t\"", "null", "5"}) {
    EXPECT_THROW(Sample::fromJson(Json::parse(input)), foundation::TypeError) << input;
  }
}

// The error message must point at the failing member but must not echo the value it rejected.
TEST(AppRecordReader, FailureNamesTheMemberButNeverItsValue) {
  try {
    read(R"(,"secret":{"password":"hunter2"})");
    // FAIL() is reached only if read does not throw. Because only TypeError is caught, any other
    // exception also fails the test.
    FAIL();
  } catch (const foundation::TypeError& e) {
    EXPECT_NE(std::string(e.what()).find("secret"), std::string::npos);
    EXPECT_EQ(std::string(e.what()).find("hunter2"), std::string::npos);
  }
}

// Absent optional fields are written as null instead of being left out. The redacted secret is
// written in full, because redaction applies only to the text form.
TEST(AppRecordWriter, WritesEveryFieldInDeclarationOrderAndAbsentOnesAsNull) {
  EXPECT_EQ(foundation::toJsonText(Sample({.text = "t"}).toJson()),
            R"({"text":"t","count":null,"ratio":null,"flag":null,"when":null,"shade":null,"inner":null,)"
            R"("items":null,"tags":null,"secret":null})");
  EXPECT_EQ(
      foundation::toJsonText(full().toJson()),
      R"({"text":"t","count":1,"ratio":5.0,"flag":false,"when":"2022-06-22T12:38:18.000Z","shade":"lightBlue",)"
      R"("inner":{"name":"i"},"items":[{"name":"a"}],"tags":["x","y"],"secret":"hunter2"})");
  // The fully set record survives a round trip through JSON and compares equal.
  EXPECT_EQ(Sample::fromJson(full().toJson()), full());
  // A present empty list is written as [], never as null.
  EXPECT_EQ(foundation::toJsonText(Sample({.text = "t", .items = std::vector<Inner>{}}).toJson()["items"]),
            "[]");
}

// The text form is ClassName(field: value, ...) in field order. Strings appear unquoted, enums as
// Type.value, nested records in their own form and lists in brackets.
TEST(AppRecordTextForm, NamesFieldsInOrderAndHidesSecrets) {
  EXPECT_EQ(
      full().toString(),
      "Sample(text: t, count: 1, ratio: 5.0, flag: false, when: 2022-06-22 12:38:18.000Z, "
      "shade: Shade.lightBlue, inner: Inner(name: i), items: [Inner(name: a)], tags: [x, y], secret: ***)");
  // An empty required text prints nothing after the colon. An absent secret prints null, not ***,
  // so redaction only masks present values.
  EXPECT_EQ(Sample({.text = ""}).toString(),
            "Sample(text: , count: null, ratio: null, flag: null, when: null, shade: null, inner: null, "
            "items: null, tags: null, secret: null)");
  // The expected text shows ratio 0.1 printed as 0.1 and the empty items list printed as [].
  const std::string emptyList = Sample({.text = "t", .ratio = 0.1, .items = std::vector<Inner>{}}).toString();
  EXPECT_TRUE(emptyList.starts_with("Sample(text: t, count: null, ratio: 0.1, flag: null")) << emptyList;
  EXPECT_NE(emptyList.find(", items: [], "), std::string::npos) << emptyList;
}

// The expected JSON and text are the same under every zone in the list, because a local value
// keeps its own wall-clock fields.
TEST(AppRecordDateTimes, KeepTheirZoneAndMicroseconds) {
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const Sample utc({.text = "t", .when = DateTime::utc(2022, 6, 22, 12, 38, 18)});
    const Sample local({.text = "t", .when = DateTime::local(2022, 6, 22, 12, 38, 18)});
    // Five microseconds are written with six fraction digits in both JSON and text, while zero
    // microseconds use three.
    const Sample micro({.text = "t", .when = DateTime::utc(2022, 6, 22, 12, 38, 18, 0, 5)});
    EXPECT_EQ(utc.toJson()["when"], "2022-06-22T12:38:18.000Z") << zone;
    EXPECT_EQ(local.toJson()["when"], "2022-06-22T12:38:18.000") << zone;
    EXPECT_EQ(micro.toJson()["when"], "2022-06-22T12:38:18.000005Z") << zone;
    EXPECT_NE(micro.toString().find("when: 2022-06-22 12:38:18.000005Z,"), std::string::npos);
    EXPECT_NE(local.toString().find("when: 2022-06-22 12:38:18.000,"), std::string::npos);

    // A string without Z reads back as a local time, so the round trip restores an equal local
    // value.
    EXPECT_EQ(Sample::fromJson(local.toJson()), local) << zone;  // read back as local time
    EXPECT_EQ(Sample::fromJson(micro.toJson()), micro) << zone;
    // sameInstant holds the same moment as utc, but as a local time. The records compare unequal,
    // so equality depends on the UTC or local kind and not only on the instant.
    const Sample sameInstant({.text = "t", .when = utc.when()->toLocal()});
    EXPECT_NE(utc, sameInstant) << zone;
  }
}

// In zones whose clock skipped a local midnight, a local value built for that day must still be
// written with its own date and T00:00:00.000, and it must read back equal.
TEST(AppRecordDateTimes, LocalMidnightsThatTheZoneSkippedKeepTheirDay) {
  for (const auto& skipped : test_support::kSkippedMidnights) {
    test_support::ScopedTimeZone tz(skipped.zone);
    const Sample local({.text = "t", .when = DateTime::local(skipped.year, skipped.month, skipped.day)});
    EXPECT_EQ(local.toJson()["when"], std::string(skipped.date) + "T00:00:00.000") << skipped.zone;
    EXPECT_EQ(Sample::fromJson(local.toJson()), local) << skipped.zone;
  }
}

// Records with equal content hash equal. An absent list and an empty list differ in both equality
// and hash, and list order counts.
TEST(AppRecordEquality, FollowsContentAndAgreesWithHash) {
  const Sample a = full();
  const Sample b = full();
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());

  const Sample nullList({.text = "t"});
  const Sample emptyList({.text = "t", .items = std::vector<Inner>{}});
  EXPECT_NE(nullList, emptyList);
  EXPECT_NE(nullList.hashCode(), emptyList.hashCode());

  const Sample ab({.text = "t", .items = std::vector{Inner({.name = "a"}), Inner({.name = "b"})}});
  const Sample ba({.text = "t", .items = std::vector{Inner({.name = "b"}), Inner({.name = "a"})}});
  EXPECT_NE(ab, ba);

  // The test expects a NaN record to equal itself but not a copy of itself, and 0.0 to equal -0.0
  // with the same hash.
  const Sample nan({.text = "t", .ratio = std::nan("")});
  EXPECT_EQ(nan, nan);  // a record equals itself
  EXPECT_NE(nan, Sample(nan));
  const Sample zero({.text = "t", .ratio = 0.0});
  const Sample negativeZero({.text = "t", .ratio = -0.0});
  EXPECT_EQ(zero, negativeZero);
  EXPECT_EQ(zero.hashCode(), negativeZero.hashCode());

  // Records of different types give different hashes even when their field content is the same.
  EXPECT_NE(Inner({.name = "a"}).hashCode(), rules_sample::Twin({.name = "a"}).hashCode());  // type seed
}

}  // namespace
