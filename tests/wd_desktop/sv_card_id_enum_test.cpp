/*
 * Checks how SvCardIdConverter::getInt turns SvCardId values into the host's card numbers. It
 * checks a few fixed pairs, and that the values from 0 through eKommunikationGlobalPrivateEmail
 * map to distinct numbers while a value past that range gives -2. It also checks the two text
 * forms of a value.
 */
#include "wd_desktop/win32/sv_card_id_enum.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using wd_desktop::SvCardId;
using wd_desktop::SvCardIdConverter;

TEST(SvCardId, NumbersOfTheHostsMap) {
  EXPECT_EQ(SvCardIdConverter::getInt(SvCardId::eFirmendaten), 41);
  EXPECT_EQ(SvCardIdConverter::getInt(SvCardId::eNone), -1);
  EXPECT_EQ(SvCardIdConverter::getInt(SvCardId::eEinstellungenDrucken), 5);
  EXPECT_EQ(SvCardIdConverter::getInt(SvCardId::eOnlineUpdate), 7);  // the host has no card 6
  EXPECT_EQ(SvCardIdConverter::getInt(SvCardId::eReorgSa5), 55);
  EXPECT_EQ(SvCardIdConverter::getInt(SvCardId::eKommunikationGlobalPrivateEmail), 185);
}

TEST(SvCardId, EveryValueHasItsOwnNumberAndNothingElseHasOne) {
  std::set<int> numbers;
  // Counting to the last enumerator plus one assumes the values run without gaps from 0; the check
  // on count then fixes that span at 186 values.
  const int count = static_cast<int>(SvCardId::eKommunikationGlobalPrivateEmail) + 1;
  for (int i = 0; i < count; ++i) numbers.insert(SvCardIdConverter::getInt(static_cast<SvCardId>(i)));
  EXPECT_EQ(count, 186);
  EXPECT_EQ(numbers.size(), 186u);
  EXPECT_EQ(numbers.count(-2), 0u);
  EXPECT_EQ(SvCardIdConverter::getInt(static_cast<SvCardId>(count)), -2);
}

TEST(SvCardId, TextForm) {
  EXPECT_EQ(wd_desktop::toString(SvCardId::eFirmendaten), "SvCardId.eFirmendaten");
  EXPECT_EQ(wd_desktop::name(SvCardId::eNone), "eNone");
}

}  // namespace
