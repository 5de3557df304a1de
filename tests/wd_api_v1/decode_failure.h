#pragma once
// The ApiException with which decoding a text by a type name fails.

#include <string>

#include <gtest/gtest.h>

#include "wd_api_v1/api_exception.h"
#include "wd_api_v1/deserialize.h"

namespace wd_api_v1_test {

inline wd_api_v1::ApiException decodeFailure(const std::string& text, const std::string& type) {
  try {
    wd_api_v1::deserialize(text, type);
  } catch (const wd_api_v1::ApiException& e) {
    return e;
  }
  ADD_FAILURE() << "no ApiException for " << type << " " << text;
  return wd_api_v1::ApiException(0, std::nullopt);
}

}  // namespace wd_api_v1_test
