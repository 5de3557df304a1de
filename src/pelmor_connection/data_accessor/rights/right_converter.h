#pragma once
// The number texts of the host suite's rights, as the scope descriptions of the API definitions end.

#include <map>
#include <string>

#include "pelmor_connection/data_accessor/rights/right.h"

namespace pelmor_connection {

class RightConverter {
 public:
  RightConverter() = delete;

  // Number text -> right; "236" and "239" both give app. Built on first use.
  static const std::map<std::string, Right, std::less<>>& _rightsMap();
};

}  // namespace pelmor_connection
