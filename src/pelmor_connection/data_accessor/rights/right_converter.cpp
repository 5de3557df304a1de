/*
 * Maps the number texts that end scope descriptions to the Right values.
 */
#include "pelmor_connection/data_accessor/rights/right_converter.h"

namespace pelmor_connection {

// The function-local static is built once, on the first call. std::less<> allows lookups by
// string_view without building a std::string first.
const std::map<std::string, Right, std::less<>>& RightConverter::_rightsMap() {
  static const std::map<std::string, Right, std::less<>> map{
      {"236", Right::app},
      {"239", Right::app},
      {"109", Right::addressRead},
      {"35", Right::addressWrite},
      {"36", Right::addressInfoRead},
      {"37", Right::addressInfoWrite},
      {"38", Right::addressFinanceRead},
      {"39", Right::addressFinanceWrite},
      {"8", Right::attachmentRead},
      {"18", Right::attachmentWrite},
      {"14", Right::attachmentDelete},
      {"235", Right::documentRead},
      {"58", Right::documentWrite},
      {"118", Right::itemRead},
      {"40", Right::itemWrite},
      {"113", Right::itemPriceRead},
      {"213", Right::projectRead},
      {"141", Right::projectWrite},
      {"144", Right::projectEvaluationRead},
      {"149", Right::projectEvaluationWrite},
      {"179", Right::reportRead},
      {"91", Right::servicedObjectRead},
      {"145", Right::loggedTimeTrackingRead},
      {"170", Right::communicationSystem},
  };
  // The reference points to the static and stays valid for the rest of the program.
  return map;
}

}  // namespace pelmor_connection
