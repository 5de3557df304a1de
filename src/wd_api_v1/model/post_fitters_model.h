/*
 * Wraps one optional PostFittersModelFitter with an index string that defaults to "<new>".
 * PostDocumentModel and PatchDocumentModel hold lists of this type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/post_fitters_model_fitter.h"

namespace wd_api_v1 {

struct PostFittersModel {
  // This repeats the fm::defaulted value below, so keep both strings identical.
  std::string index = "<new>";
  std::optional<PostFittersModelFitter> fitter;

  static constexpr std::string_view className = "PostFittersModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::defaulted("index", &PostFittersModel::index, "<new>"),
        fm::optional("fitter", &PostFittersModel::fitter)};
  }

  WD_MODEL_OPERATIONS(PostFittersModel)
};

}  // namespace wd_api_v1
