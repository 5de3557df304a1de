/*
 * Body for posting a service document, with the same members as PostDocumentModel. Document type,
 * date, folder and register are required; post and delivery addresses, subject, service time,
 * duration and info, and a fitters list are optional. It declares its own document type enum, with
 * the same six values and strings, instead of reusing PostDocumentModel's.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/date_time.h"
#include "foundation/json_value.h"
#include "foundation/model_fields.h"
#include "wd_api_v1/model/post_document_delivery_address.h"
#include "wd_api_v1/model/post_document_post_address.h"
#include "wd_api_v1/model/post_fitters_model.h"

namespace wd_api_v1 {

// This enum is separate from PostDocumentModelDocumentTypeEnum despite identical enumerators. As
// enum classes, values cannot be passed between the two without an explicit conversion.
enum class PostServiceDocumentModelDocumentTypeEnum { incomingInvoice, outgoingInvoice, incomingCredit, outgoingCredit, serviceDocument, other };

constexpr auto enumTable(PostServiceDocumentModelDocumentTypeEnum) {
  using E = PostServiceDocumentModelDocumentTypeEnum;
  // The 6 must equal the pair count. Keep the strings in step with the PostDocumentModel table if
  // both should accept the same JSON.
  return foundation::model::EnumTable<E, 6>{"PostServiceDocumentModelDocumentTypeEnum", {{
      {E::incomingInvoice, "incomingInvoice"},
      {E::outgoingInvoice, "outgoingInvoice"},
      {E::incomingCredit, "incomingCredit"},
      {E::outgoingCredit, "outgoingCredit"},
      {E::serviceDocument, "serviceDocument"},
      {E::other, "other"},
  }}};
}

using PostServiceDocumentModelDocumentTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<PostServiceDocumentModelDocumentTypeEnum>;

struct PostServiceDocumentModel {
  // Value 0, which is incomingInvoice.
  PostServiceDocumentModelDocumentTypeEnum documentType{};
  foundation::DateTime date;
  std::string folder;
  // Named register_ because register is a C++ keyword. The JSON key stays "register".
  std::string register_;
  std::optional<PostDocumentPostAddress> postAddress;
  std::optional<PostDocumentDeliveryAddress> deliveryAddress;
  std::optional<std::string> subject;
  std::optional<foundation::DateTime> serviceDateTime;
  std::optional<double> serviceDuration;
  std::optional<std::string> serviceInfo;
  // An empty vector is the only form of "no fitters", since absence is not recorded separately.
  std::vector<PostFittersModel> fitters;

  static constexpr std::string_view className = "PostServiceDocumentModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("documentType", &PostServiceDocumentModel::documentType),
        fm::required("date", &PostServiceDocumentModel::date).asDate(),
        fm::required("folder", &PostServiceDocumentModel::folder),
        fm::required("register", &PostServiceDocumentModel::register_),
        fm::optional("postAddress", &PostServiceDocumentModel::postAddress),
        fm::optional("deliveryAddress", &PostServiceDocumentModel::deliveryAddress),
        fm::optional("subject", &PostServiceDocumentModel::subject),
        fm::optional("serviceDateTime", &PostServiceDocumentModel::serviceDateTime),
        fm::optional("serviceDuration", &PostServiceDocumentModel::serviceDuration),
        fm::optional("serviceInfo", &PostServiceDocumentModel::serviceInfo),
        fm::list("fitters", &PostServiceDocumentModel::fitters)};
  }

  WD_MODEL_OPERATIONS(PostServiceDocumentModel)
};

}  // namespace wd_api_v1
