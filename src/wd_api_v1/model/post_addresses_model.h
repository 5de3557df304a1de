/*
 * Pairs an optional index string with an optional nested PostAddressesModelPostAddress, so either
 * one may be absent.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/post_addresses_model_post_address.h"

namespace wd_api_v1 {

struct PostAddressesModel {
  // Unlike in PostFittersModel and PatchDocumentFormModelImages, index here is optional with no
  // "<new>" default, so it stays empty unless set.
  std::optional<std::string> index;
  std::optional<PostAddressesModelPostAddress> postAddress;

  static constexpr std::string_view className = "PostAddressesModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("index", &PostAddressesModel::index),
        fm::optional("postAddress", &PostAddressesModel::postAddress)};
  }

  WD_MODEL_OPERATIONS(PostAddressesModel)
};

}  // namespace wd_api_v1
