/*
 * Body for creating a document. Document type (from a six-value enum), date, folder and register
 * are required, while addresses, subject, service details and a fitters list are optional. Its
 * other members match PatchDocumentModel, and it nests the post address types and
 * PostFittersModel.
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

// Enumerators take values 0 to 5 in declared order, so incomingInvoice is 0.
enum class PostDocumentModelDocumentTypeEnum { incomingInvoice, outgoingInvoice, incomingCredit, outgoingCredit, serviceDocument, other };

constexpr auto enumTable(PostDocumentModelDocumentTypeEnum) {
  using E = PostDocumentModelDocumentTypeEnum;
  // The 6 must equal the number of pairs below.
  return foundation::model::EnumTable<E, 6>{"PostDocumentModelDocumentTypeEnum", {{
      {E::incomingInvoice, "incomingInvoice"},
      {E::outgoingInvoice, "outgoingInvoice"},
      {E::incomingCredit, "incomingCredit"},
      {E::outgoingCredit, "outgoingCredit"},
      {E::serviceDocument, "serviceDocument"},
      {E::other, "other"},
  }}};
}

using PostDocumentModelDocumentTypeEnumTypeTransformer = foundation::model::EnumTypeTransformer<PostDocumentModelDocumentTypeEnum>;

struct PostDocumentModel {
  // Value-initialized to 0, which is incomingInvoice.
  PostDocumentModelDocumentTypeEnum documentType{};
  foundation::DateTime date;
  std::string folder;
  // The trailing underscore is needed because register is a C++ keyword. The field table still
  // uses the JSON key "register".
  std::string register_;
  std::optional<PostDocumentPostAddress> postAddress;
  std::optional<PostDocumentDeliveryAddress> deliveryAddress;
  std::optional<std::string> subject;
  std::optional<foundation::DateTime> serviceDateTime;
  std::optional<double> serviceDuration;
  std::optional<std::string> serviceInfo;
  // This is a plain vector, so an empty list and an absent one cannot be told apart here.
  std::vector<PostFittersModel> fitters;

  static constexpr std::string_view className = "PostDocumentModel";
  static constexpr auto fieldTable() {
    namespace fm = foundation::model;
    return std::tuple{
        fm::required("documentType", &PostDocumentModel::documentType),
        fm::required("date", &PostDocumentModel::date).asDate(),
        fm::required("folder", &PostDocumentModel::folder),
        fm::required("register", &PostDocumentModel::register_),
        fm::optional("postAddress", &PostDocumentModel::postAddress),
        fm::optional("deliveryAddress", &PostDocumentModel::deliveryAddress),
        fm::optional("subject", &PostDocumentModel::subject),
        fm::optional("serviceDateTime", &PostDocumentModel::serviceDateTime),
        fm::optional("serviceDuration", &PostDocumentModel::serviceDuration),
        fm::optional("serviceInfo", &PostDocumentModel::serviceInfo),
        fm::list("fitters", &PostDocumentModel::fitters)};
  }

  WD_MODEL_OPERATIONS(PostDocumentModel)
};

}  // namespace wd_api_v1
