/*
 * Checks how query parameters are built: _queryParams turns a name and a value, single or a
 * collection, into QueryParam entries according to a collection format, and toString form-encodes
 * each entry as name=value. texts flattens the result to strings so that whole lists compare in
 * one assertion. parameterToString is checked for date-times under several process time zones and
 * for an empty optional.
 */
#include "wd_api_v1/api_helper.h"

#include <gtest/gtest.h>

#include <set>

#include "support/time_zone.h"

using foundation::DateTime;
using wd_api_v1::_queryParams;
using wd_api_v1::QueryParam;

namespace sample {
// A one-value enum with an EnumTable, used to show that enums encode through their table text,
// here a name containing a space.
enum class Colour { deepRed };
constexpr auto enumTable(Colour) {
  return foundation::model::EnumTable<Colour, 1>{"Colour", {{{Colour::deepRed, "deep red"}}}};
}
}  // namespace sample

namespace {

std::vector<std::string> texts(const std::vector<QueryParam>& params) {
  std::vector<std::string> out;
  for (const auto& p : params) out.push_back(p.toString());
  return out;
}

using Texts = std::vector<std::string>;

TEST(QueryParams, CollectionFormats) {
  const std::vector<std::string> list{"a b", "c"};
  const std::vector<std::string> empty;
  struct Case {
    const char* format;
    const std::vector<std::string>* value;
    Texts expected;
  };
  // Only multi yields one entry per element, and an empty multi list gives none. Every other
  // format, including the empty name and an unknown one, gives a single joined entry, with csv as
  // the fallback. An empty csv list still yields k= with no value.
  const Case cases[] = {
      {"multi", &list, {"k=a+b", "k=c"}}, {"multi", &empty, {}},         {"csv", &list, {"k=a+b%2Cc"}},
      {"", &list, {"k=a+b%2Cc"}},         {"ssv", &list, {"k=a+b+c"}},   {"tsv", &list, {"k=a+b%09c"}},
      {"pipes", &list, {"k=a+b%7Cc"}},    {"other", &list, {"k=a+b%2Cc"}}, {"csv", &empty, {"k="}},
  };
  for (const auto& c : cases) EXPECT_EQ(texts(_queryParams(c.format, "k", *c.value)), c.expected) << c.format;

  // Any iterable container is accepted; a set, iterated in ascending order, encodes exactly like
  // the vector holding the same elements.
  const std::set<int> set{1, 2};
  const std::vector<int> sameList{1, 2};
  EXPECT_EQ(_queryParams("csv", "n", set), _queryParams("csv", "n", sameList));
  EXPECT_EQ(texts(_queryParams("multi", "n", set)), (Texts{"n=1", "n=2"}));
}

TEST(QueryParams, SingleValuesUseTheirTextForm) {
  EXPECT_EQ(texts(_queryParams("", "q", std::string("x y,z:"))), Texts{"q=x+y%2Cz%3A"});
  // Unreserved characters -._~ stay literal, while the slash and the UTF-8 bytes of ä are
  // percent-encoded.
  EXPECT_EQ(texts(_queryParams("", "q", std::string("-._~ä/"))), Texts{"q=-._~%C3%A4%2F"});
  EXPECT_EQ(texts(_queryParams("", "limit", 5)), Texts{"limit=5"});
  EXPECT_EQ(texts(_queryParams("", "flag", true)), Texts{"flag=true"});
  // A double keeps its decimal part, so 2.0 is written as 2.0 and not as 2.
  EXPECT_EQ(texts(_queryParams("", "x", 2.0)), Texts{"x=2.0"});
  EXPECT_EQ(texts(_queryParams("", "colour", sample::Colour::deepRed)), Texts{"colour=deep+red"});
  EXPECT_EQ(QueryParam("a b", "").toString(), "a+b=");
}

TEST(QueryParams, DateTimesTravelAsTheCallerHoldsThem) {
  // Each listed zone is active only for one loop body, and the expected texts must not change with
  // it: local values are written without an offset, UTC values with a trailing Z.
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    EXPECT_EQ(wd_api_v1::parameterToString(DateTime::local(2024, 3, 5, 9)), "2024-03-05T09:00:00.000") << zone;
    // Sub-millisecond digits widen the fraction to six places, so millisecond 1 and microsecond 2
    // give .001002.
    EXPECT_EQ(wd_api_v1::parameterToString(DateTime::local(2024, 3, 5, 9, 0, 0, 1, 2)), "2024-03-05T09:00:00.001002");
    EXPECT_EQ(wd_api_v1::parameterToString(DateTime::utc(2024, 3, 5, 9)), "2024-03-05T09:00:00.000Z");
    EXPECT_EQ(wd_api_v1::parameterToString(DateTime::utc(2024, 3, 5, 9, 0, 0, 0, 7)), "2024-03-05T09:00:00.000007Z");
  }
  EXPECT_EQ(wd_api_v1::parameterToString(std::optional<int>()), "");
}

}  // namespace
