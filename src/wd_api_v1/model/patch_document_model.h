/*
 * Patch body for a document. Every scalar and address member is optional and fitters is a list, so
 * a patch may carry any subset of them. The address members use the patch address types, while
 * fitters reuses PostFittersModel from the post side.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/patch_document_delivery_address.h"
#include "wd_api_v1/model/patch_document_post_address.h"
#include "wd_api_v1/model/post_fitters_model.h"

namespace wd_api_v1 {

struct PatchDocumentModel {
  std::optional<PatchDocumentPostAddress> postAddress;
  std::optional<PatchDocumentDeliveryAddress> deliveryAddress;
  std::optional<std::string> subject;
  std::optional<foundation::DateTime> serviceDateTime;
  std::optional<double> serviceDuration;
  std::optional<std::string> serviceInfo;
  // This is a plain vector rather than an optional, so an absent list and an empty list look the
  // same in this struct.
  std::vector<PostFittersModel> fitters;

  static constexpr std::string_view className = "PatchDocumentModel";
  // fitters is declared with fm::list rather than fm::optional, which matches its vector type.
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::optional("postAddress", &PatchDocumentModel::postAddress),
        fm::optional("deliveryAddress", &PatchDocumentModel::deliveryAddress),
        fm::optional("subject", &PatchDocumentModel::subject),
        fm::optional("serviceDateTime", &PatchDocumentModel::serviceDateTime),
        fm::optional("serviceDuration", &PatchDocumentModel::serviceDuration),
        fm::optional("serviceInfo", &PatchDocumentModel::serviceInfo),
        fm::list("fitters", &PatchDocumentModel::fitters)};
  }

  WD_MODEL_OPERATIONS(PatchDocumentModel)
};

}  // namespace wd_api_v1
