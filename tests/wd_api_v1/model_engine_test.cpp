// The model rules, through a test-only model that uses every field kind.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/time_zone.h"
#include "wd_api_v1/model/configurations_model.h"
#include "wd_api_v1/model_rules.h"

using foundation::DateTime;
using foundation::Json;

namespace sample {

// The wire text for lightBlue contains a space, so wire text need not match the enumerator's name.
enum class Shade { lightBlue, dark };
// The unnamed Shade parameter only selects this overload; the table maps each enumerator to the
// wire text used for decoding and writing.
constexpr auto enumTable(Shade) {
  return foundation::model::EnumTable<Shade, 2>{"Shade", {{{Shade::lightBlue, "light blue"}, {Shade::dark, "dark"}}}};
}

// name is required, so an object without it fails the read of Inner and of any Sample that
// contains it.
struct Inner {
  std::string name;
  static constexpr std::string_view className = "Inner";
  static constexpr auto fieldTable() { return std::tuple{foundation::model::required("name", &Inner::name)}; }
  WD_MODEL_OPERATIONS(Inner)
};

// It has one member for each kind of field: required, optional scalars, date-time and date, enum,
// nested model, two lists, a defaulted string and a redacted optional.
struct Sample {
  std::string text;
  std::optional<int64_t> count;
  std::optional<double> ratio;
  std::optional<bool> flag;
  std::optional<DateTime> when;
  std::optional<DateTime> day;
  std::optional<Shade> shade;
  std::optional<Inner> inner;
  std::vector<Inner> items;
  std::vector<std::string> tags;
  // The initializer matches the default given in fieldTable, so a new Sample and one read with
  // label null hold the same label.
  std::string label = "<new>";
  std::optional<std::string> secret;

  static constexpr std::string_view className = "Sample";
  // The order of this tuple is the order of the JSON output and of toString; asDate treats day as
  // a calendar date, and redacted hides secret in toString while toJson still writes it.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{fm::required("text", &Sample::text),   fm::optional("count", &Sample::count),
                      fm::optional("ratio", &Sample::ratio), fm::optional("flag", &Sample::flag),
                      fm::optional("when", &Sample::when),   fm::optional("day", &Sample::day).asDate(),
                      fm::optional("shade", &Sample::shade), fm::optional("inner", &Sample::inner),
                      fm::list("items", &Sample::items),     fm::list("tags", &Sample::tags),
                      fm::defaulted("label", &Sample::label, "<new>"),
                      fm::optional("secret", &Sample::secret).redacted()};
  }
  WD_MODEL_OPERATIONS(Sample)
};

WD_V1_MODEL(Inner)
WD_V1_MODEL(Sample)

}  // namespace sample

namespace {

using sample::Sample;

// Throws logic_error when fromJson yields nothing, so a bad case fails loudly instead of
// dereferencing an empty result.
Sample read(const std::string& jsonText) {
  auto model = Sample::fromJson(Json::parse(jsonText));
  if (!model) throw std::logic_error("no model");
  return *model;
}

TEST(ModelRules, NonObjectsReadAsNothing) {
  // JSON that is not an object, including null, yields an empty result rather than an exception.
  for (const char* text : {"[]", "\"x\"", "5", "true", "null"}) EXPECT_FALSE(Sample::fromJson(Json::parse(text))) << text;
}

// Each case adds one member after the required text, so only the field under test can change the
// result.
TEST(ModelRules, ValuesReadOnlyWithTheirOwnJsonType) {
  struct Case {
    std::string member;
    std::function<bool(const Sample&)> check;
  };
  // Integer fields reject 12.0 and "12", while the double field accepts 2 as 2.0; a string list
  // turns the element 1 into "1", label null falls back to "<new>", and an unknown key is ignored.
  const Case cases[] = {
      {R"("count":12)", [](const Sample& s) { return s.count == 12; }},
      {R"("count":12.0)", [](const Sample& s) { return !s.count; }},
      {R"("count":"12")", [](const Sample& s) { return !s.count; }},
      {R"("count":9223372036854775808)", [](const Sample& s) { return !s.count; }},
      {R"("ratio":2)", [](const Sample& s) { return s.ratio == 2.0; }},
      {R"("ratio":2.5)", [](const Sample& s) { return s.ratio == 2.5; }},
      {R"("ratio":"2")", [](const Sample& s) { return !s.ratio; }},
      {R"("flag":true)", [](const Sample& s) { return s.flag == true; }},
      {R"("flag":"true")", [](const Sample& s) { return !s.flag; }},
      {R"("shade":"light blue")", [](const Sample& s) { return s.shade == sample::Shade::lightBlue; }},
      {R"("shade":"Light Blue")", [](const Sample& s) { return !s.shade; }},
      {R"("inner":{"name":"n"})", [](const Sample& s) { return s.inner && s.inner->name == "n"; }},
      {R"("inner":[{"name":"n"}])", [](const Sample& s) { return !s.inner; }},
      {R"("tags":["a",1])", [](const Sample& s) { return s.tags == std::vector<std::string>{"a", "1"}; }},
      {R"("tags":"a")", [](const Sample& s) { return s.tags.empty(); }},
      {R"("label":null)", [](const Sample& s) { return s.label == "<new>"; }},
      {R"("label":"mine")", [](const Sample& s) { return s.label == "mine"; }},
      {R"("when":true)", [](const Sample& s) { return !s.when; }},
      {R"("when":"not a date")", [](const Sample& s) { return !s.when; }},
      {R"("unknown":1)", [](const Sample& s) { return s.text == "t"; }},
  };
  // For example, the first case reads {"text":"t","count":12}.
  for (const auto& c : cases) EXPECT_TRUE(c.check(read(R"({"text":"t",)" + c.member + "}"))) << c.member;
}

TEST(ModelRules, RequiredValuesThatDoNotReadFailTheRead) {
  // Unlike optional fields, a required value that is missing, null or of the wrong type throws
  // MissingValueError, and so does a nested object or list element that lacks its own required
  // name.
  for (const char* text : {R"({})", R"({"text":null})", R"({"text":5})", R"({"text":"t","inner":{}})",
                           R"({"text":"t","items":[{"name":"a"},{}]})"}) {
    EXPECT_THROW(Sample::fromJson(Json::parse(text)), foundation::MissingValueError) << text;
  }
  // A numeric when outside the range DateTime accepts throws RangeError instead of reading as
  // absent.
  EXPECT_THROW(Sample::fromJson(Json::parse(R"({"text":"t","when":8640000000000001})")), foundation::RangeError);
}

TEST(ModelRules, DatesAndDateTimesInEveryZone) {
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    // when is an instant: 10:00 at +01:00 reads as 09:00 UTC; day is a calendar date read as local
    // midnight, whatever the zone.
    const Sample zoned = read(R"({"text":"t","when":"2024-03-05T10:00:00+01:00","day":"2024-03-05"})");
    EXPECT_EQ(zoned.when, DateTime::utc(2024, 3, 5, 9));
    EXPECT_EQ(zoned.day, DateTime::local(2024, 3, 5));
    const Json written = zoned.toJson();
    // Date-times are written in UTC with milliseconds and a Z; dates are written with no time
    // part.
    EXPECT_EQ(written["when"], "2024-03-05T09:00:00.000Z");
    EXPECT_EQ(written["day"], "2024-03-05") << zone;

    // A numeric when is read as milliseconds since the epoch.
    EXPECT_EQ(read(R"({"text":"t","when":0})").when, DateTime::fromMillisecondsSinceEpoch(0, true));
    Sample local = zoned;
    // The last argument 5 shows up as six fractional digits ending in .000005Z, and the text
    // matches the UTC conversion's ISO output.
    local.when = DateTime::local(2024, 3, 5, 9, 0, 0, 0, 5);
    EXPECT_EQ(local.toJson()["when"], local.when->toUtc().toIso8601String());
    EXPECT_TRUE(local.toJson()["when"].get<std::string>().ends_with(".000005Z"));
  }
}

TEST(ModelRules, DatesSurviveZonesThatSkippedTheirMidnight) {
  // In each of these zones, local midnight on the listed date does not exist, yet the date must
  // still read, write back unchanged and survive a second round trip.
  for (const auto& skipped : test_support::kSkippedMidnights) {
    test_support::ScopedTimeZone tz(skipped.zone);
    const std::string date = skipped.date;
    const Sample first = read(R"({"text":"t","day":")" + date + R"("})");
    EXPECT_EQ(first.day, DateTime::local(skipped.year, skipped.month, skipped.day)) << skipped.zone;
    EXPECT_EQ(first.toJson()["day"], date) << skipped.zone;
    const Sample again = read(foundation::toJsonText(first.toJson()));
    EXPECT_EQ(again, first) << skipped.zone;
    EXPECT_EQ(again.toJson()["day"], date) << skipped.zone;
  }
}

TEST(ModelRules, WritingLeavesAbsentOptionalsOutAndKeepsDeclarationOrder) {
  // Absent optionals are left out, but both lists and the defaulted label are written anyway.
  EXPECT_EQ(foundation::toJsonText(read(R"({"text":"t"})").toJson()), R"({"text":"t","items":[],"tags":[],"label":"<new>"})");
  const Sample full = read(
      R"({"secret":"s","tags":["x"],"ratio":2,"text":"t","count":1,"flag":false,"shade":"dark","inner":{"name":"i"},)"
      R"("items":[{"name":"a"}],"label":"l"})");
  // Output follows fieldTable order whatever the input order; ratio 2 comes out as 2.0, and secret
  // is written in full.
  EXPECT_EQ(foundation::toJsonText(full.toJson()),
            R"({"text":"t","count":1,"ratio":2.0,"flag":false,"shade":"dark","inner":{"name":"i"},)"
            R"("items":[{"name":"a"}],"tags":["x"],"label":"l","secret":"s"})");
  // toString prints absent fields as null, nested models in their own Name[...] form and lists in
  // brackets, and it masks secret as ***.
  EXPECT_EQ(full.toString(),
            "Sample[text=t, count=1, ratio=2.0, flag=false, when=null, day=null, shade=dark, inner=Inner[name=i], "
            "items=[Inner[name=a]], tags=[x], label=l, secret=***]");
}

TEST(ModelRules, ListsReadElementByElement) {
  // listFromJson skips elements that are not objects (5 and "b"), but an object missing its
  // required name throws; null, an object, an empty array and a string all give an empty list.
  EXPECT_EQ(sample::Inner::listFromJson(Json::parse(R"([{"name":"a"},5,"b",{"name":"c"}])")),
            (std::vector<sample::Inner>{{"a"}, {"c"}}));
  EXPECT_THROW(sample::Inner::listFromJson(Json::parse(R"([{"name":"a"},{}])")), foundation::MissingValueError);
  for (const char* text : {"null", "{}", "[]", "\"a\""}) EXPECT_TRUE(sample::Inner::listFromJson(Json::parse(text)).empty());
}

TEST(ModelRules, EqualityAndHashFollowContent) {
  const std::string text = R"({"text":"t","items":[{"name":"a"},{"name":"b"}],"when":"2024-03-05T09:00:00Z"})";
  const Sample a = read(text);
  const Sample b = read(text);
  EXPECT_EQ(a, b);  // lists compare by content
  EXPECT_EQ(a.hashCode(), b.hashCode());
  // Order matters: the same two items swapped make the models differ.
  EXPECT_NE(a, read(R"({"text":"t","items":[{"name":"b"},{"name":"a"}],"when":"2024-03-05T09:00:00Z"})"));
  Sample local = a;
  local.when = a.when->toLocal();
  EXPECT_NE(a, local);  // same instant, other zone flag
  Sample nan = a;
  nan.ratio = std::nan("");
  const Sample nanCopy = nan;
  EXPECT_EQ(nan, nan);      // a model equals itself
  EXPECT_NE(nan, nanCopy);  // NaN equals nothing else
  Sample zero = a, negativeZero = a;
  zero.ratio = 0.0;
  negativeZero.ratio = -0.0;
  EXPECT_EQ(zero, negativeZero);
  // 0.0 and -0.0 compare equal and hash alike, so the hash does not depend on the sign of zero.
  EXPECT_EQ(zero.hashCode(), negativeZero.hashCode());

  // A default-constructed model hashes to 0 and prints each absent field as null.
  const wd_api_v1::ConfigurationsModelFields empty;
  EXPECT_EQ(empty.hashCode(), 0);
  EXPECT_EQ(empty.toString(), "ConfigurationsModelFields[fieldName=null, fieldValue=null]");
}

TEST(ModelRules, EnumDecodingByWireText) {
  using Transformer = foundation::model::EnumTypeTransformer<sample::Shade>;
  // decode compares wire text case-sensitively, so "Dark" and null both give nullopt, while an
  // enum value passed in is returned unchanged.
  EXPECT_EQ(Transformer::instance().decode(Json("dark")), sample::Shade::dark);
  EXPECT_EQ(Transformer::instance().decode(Json("Dark")), std::nullopt);
  EXPECT_EQ(Transformer::instance().decode(Json(nullptr)), std::nullopt);
  EXPECT_EQ(Transformer::instance().decode(sample::Shade::lightBlue), sample::Shade::lightBlue);
  // instance() returns the same object on every call.
  EXPECT_EQ(&Transformer::instance(), &Transformer::instance());
  EXPECT_EQ(foundation::model::wireValue(sample::Shade::lightBlue), "light blue");
}

}  // namespace
