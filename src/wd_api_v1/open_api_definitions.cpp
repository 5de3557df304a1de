/*
 * Builds the OpenAPI component text for the v1 interface as two JSON strings, schema definitions
 * and an OAuth 2 security scheme, and exposes each as text and as decoded foundation::Json. The
 * definitions text is the concatenation of kDefinitionsPieces, with kSearchResults,
 * kWriteAddressSchema, kPrintoutProperties and kPostDocumentProperties spliced in wherever a part
 * repeats. The security text wraps two copies of kScopes and a token address taken from the build
 * settings. Each text is assembled once, in a function-local static, on first call. The Json
 * getters go through EmbeddedJson holders that are given the text getters, and
 * openApiDefinitionsDecoded asks both holders.
 */
#include "wd_api_v1/open_api_definitions.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "foundation/build_settings.h"
#include "foundation/rest/embedded_json.h"

namespace wd_api_v1 {

namespace {

// clang-format off

// Parts that stand more than once in the definitions text.
constexpr std::string_view kSearchResults =
    R"({"type":"array",)"
      R"("items":{"type":"object",)"
        R"("properties":{)"
          R"("value":{"type":"object",)"
            R"("properties":{"address":{"ref":"#/components/schemas/searchAddressModel"},)"
              R"("document":{"ref":"#/components/schemas/searchDocumentModel"},)"
              R"("project":{"ref":"#/components/schemas/searchProjectModel"},)"
              R"("servicedObject":{"ref":"#/components/schemas/searchServicedObjectModel"}}}}}})";
// A complete schema object, braces included and with no trailing comma, spliced four times: as
// postDocumentPostAddress, postDocumentDeliveryAddress, patchDocumentPostAddress and
// patchDocumentDeliveryAddress. Because it ends at its closing brace, each piece after it starts
// with the comma and the next key, as in ,"postDocumentDeliveryAddress":, and the last use is
// followed by ,"fittersModel":. Its eight string properties are a subset of those of
// documentPostAddress, lacking fax, mobilePhone and privatePhone, and it lists nothing as
// required. Editing it changes all four write schemas at once. kSearchResults follows the same
// splicing rule in searchModel and recommendedSearchModel.
constexpr std::string_view kWriteAddressSchema =
    R"({"type":"object",)"
      R"("properties":{"addressKey":{"type":"string"},"line1":{"type":"string"},"line2":{"type":"string"},)"
        R"("line3":{"type":"string"},"street":{"type":"string"},"zipCodeAndCity":{"type":"string"},)"
        R"("phone":{"type":"string"},"email":{"type":"string"}}})";
// Not a schema but the value of a properties key: one JSON object of four properties. They are
// resourceType as a reference to preparePrintoutResourceTypeModel, printoutType fixed to the
// single enum value document, resourceKeys as an array of strings and schemeName as a string. It
// is spliced three times after "properties": in preparePrintoutBodyModel, in
// preparePrintoutDocumentPrintoutTypeModel and in the first allOf member of that model, and each
// following piece opens with a comma and a required list. Those required lists name only keys
// defined here, so renaming a property here needs the same rename in all three lists.
constexpr std::string_view kPrintoutProperties =
    R"({"resourceType":{"ref":"#/components/schemas/preparePrintoutResourceTypeModel"},)"
      R"("printoutType":{"type":"string","enum":["document"]},)"
      R"("resourceKeys":{"type":"array","items":{"type":"string"}},"schemeName":{"type":"string"}})";
// The properties object shared by postDocumentModel and postServiceDocumentModel; both follow it
// with a required list of documentType, date, folder and register. documentType allows six values,
// and only serviceDocument has a mapping in the postDocumentModel discriminator, pointing at
// postServiceDocumentModel. Its postAddress, deliveryAddress and fitters entries refer to
// postDocumentPostAddress, postDocumentDeliveryAddress and postFittersModel, all defined among
// kDefinitionsPieces, so those names must stay in step. date uses format date, serviceDateTime
// uses format date-time, and serviceDuration is a double.
constexpr std::string_view kPostDocumentProperties =
    R"({)"
      R"("documentType":{"type":"string",)"
        R"("enum":["incomingInvoice","outgoingInvoice","incomingCredit","outgoingCredit","serviceDocument",)"
          R"("other"]},)"
      R"("date":{"type":"string","format":"date"},"folder":{"type":"string"},"register":{"type":"string"},)"
      R"("postAddress":{"ref":"#/components/schemas/postDocumentPostAddress"},)"
      R"("deliveryAddress":{"ref":"#/components/schemas/postDocumentDeliveryAddress"},)"
      R"("subject":{"type":"string"},"serviceDateTime":{"type":"string","format":"date-time"},)"
      R"("serviceDuration":{"type":"number","format":"double"},"serviceInfo":{"type":"string"},)"
      R"("fitters":{"type":"array","items":{"ref":"#/components/schemas/postFittersModel"}}})";

// The definitions text: one JSON object, cut into pieces that concatenate to it. A piece is at most one
// schema (so that no literal grows beyond what a compiler takes) or one of the parts above; inside a piece
// the lines follow the nesting.
constexpr std::string_view kDefinitionsPieces[] = {
    R"({"objectModel":{"type":"object"},)",
    R"("fileModel":{"type":"string"},)",
    R"("documentListModel":{"type":"object",)"
      R"("properties":{"documents":{"type":"array","items":{"ref":"#/components/schemas/documentModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["documents","count","totalCount"]},)",
    R"("itemListModel":{"type":"object",)"
      R"("properties":{"items":{"type":"array","items":{"ref":"#/components/schemas/itemModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["items","count","totalCount"]},)",
    R"("addressListModel":{"type":"object",)"
      R"("properties":{"addresses":{"type":"array","items":{"ref":"#/components/schemas/addressModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["addresses","count","totalCount"]},)",
    R"("projectListModel":{"type":"object",)"
      R"("properties":{"projects":{"type":"array","items":{"ref":"#/components/schemas/projectModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["projects","count","totalCount"]},)",
    R"("calendarEventsListModel":{"type":"object",)"
      R"("properties":{)"
        R"("calendarEvents":{"type":"array","items":{"ref":"#/components/schemas/calendarEventModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["calendarEvents","count","totalCount"]},)",
    R"("calendarEventModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"eventCategory":{"type":"string"},)"
        R"("subject":{"type":"string"},"ownerKey":{"type":"string"},"content":{"type":"string"},)"
        R"("startDateTime":{"type":"string","format":"date-time"},)"
        R"("isStartDateTimeActive":{"type":"boolean"},"endDateTime":{"type":"string","format":"date-time"},)"
        R"("isEndDateTimeActive":{"type":"boolean"},"private":{"type":"boolean"},)"
        R"("wholeDayEvent":{"type":"boolean"},"relatedDocumentKey":{"type":"string"},)"
        R"("location":{"type":"string"}}},)",
    R"("servicedObjectListModel":{"type":"object",)"
      R"("properties":{)"
        R"("servicedObjects":{"type":"array","items":{"ref":"#/components/schemas/servicedObjectModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["servicedObjects","count","totalCount"]},)",
    R"("searchModel":{"type":"object",)"
      R"("properties":{)"
        R"("searchResults":)",
        kSearchResults,
        R"(,"count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["searchResults","count","totalCount"]},)",
    R"("recommendedSearchModel":{"type":"object",)"
      R"("properties":{)"
        R"("recommendationResults":)",
        kSearchResults,
        R"(,"count":{"type":"integer"}},)"
      R"("required":["recommendationResults","count"]},)",
    R"("credentialsModel":{"type":"object",)"
      R"("properties":{"license":{"type":"string","minLength":3,"maxLength":20},)"
        R"("user":{"type":"string","minLength":1,"maxLength":13},"pass":{"type":"string"}},)"
      R"("required":["license","user","pass"]},)",
    R"("serverInfoModel":{"type":"object",)"
      R"("properties":{"pelmorVersion":{"type":"string"},)"
        R"("supportedApis":{"type":"array",)"
          R"("items":{"type":"object","properties":{"apiUrl":{"type":"string"}},"required":["apiUrl"]}}}},)",
    R"("changePasswordModel":{"type":"object",)"
      R"("properties":{"oldPassword":{"type":"string"},"newPassword":{"type":"string"}},)"
      R"("required":["oldPassword","newPassword"]},)",
    R"("postTokenModel":{"type":"object",)"
      R"("properties":{"grantType":{"ref":"#/components/schemas/postTokenGrantTypeModel"},)"
        R"("clientId":{"type":"string"},"clientSecret":{"type":"string"},)"
        R"("license":{"type":"string","minLength":3,"maxLength":20},)"
        R"("user":{"type":"string","minLength":1,"maxLength":13},"pass":{"type":"string"},)"
        R"("refreshToken":{"type":"string"}},)"
      R"("discriminator":{"propertyName":"grantType",)"
        R"("mapping":{"password":"#/components/schemas/postTokenPasswordModel",)"
          R"("refreshToken":"#/components/schemas/postTokenRefreshTokenModel"}},)"
      R"("anyOf":[{"ref":"#/components/schemas/postTokenPasswordModel"},)"
        R"({"ref":"#/components/schemas/postTokenRefreshTokenModel"}]},)",
    R"("postTokenGrantTypeModel":{"type":"string","enum":["password","refreshToken"]},)",
    R"("postTokenPasswordModel":{"type":"object",)"
      R"("properties":{"grantType":{"ref":"#/components/schemas/postTokenGrantTypeModel"},)"
        R"("clientId":{"type":"string"},"clientSecret":{"type":"string"},)"
        R"("license":{"type":"string","minLength":3,"maxLength":20},)"
        R"("user":{"type":"string","minLength":1,"maxLength":13},"pass":{"type":"string"}},)"
      R"("required":["grantType","clientId","clientSecret","license","user","pass"]},)",
    R"("postTokenRefreshTokenModel":{"type":"object",)"
      R"("properties":{"grantType":{"ref":"#/components/schemas/postTokenGrantTypeModel"},)"
        R"("clientId":{"type":"string"},"clientSecret":{"type":"string"},"refreshToken":{"type":"string"}},)"
      R"("required":["grantType","clientId","clientSecret","refreshToken"]},)",
    R"("tokensModel":{"type":"object",)"
      R"("properties":{"accessToken":{"type":"string"},"tokenType":{"type":"string"},)"
        R"("expiresIn":{"type":"integer"},"refreshToken":{"type":"string"},)"
        R"("status":{"type":"string","enum":["device_registered"]},)"
        R"("scopes":{"type":"object",)"
          R"("properties":{)"
            R"("list":{"type":"array",)"
              R"("items":{"type":"object",)"
                R"("properties":{"value":{"type":"string"},"authorized":{"type":"boolean"}},)"
                R"("required":["value","authorized"]}}}}},)"
      R"("required":["accessToken","tokenType","expiresIn","refreshToken"]},)",
    R"("refreshTokenModel":{"type":"object",)"
      R"("properties":{"tokenType":{"type":"string"},"refreshToken":{"type":"string"},)"
        R"("status":{"type":"string","enum":["device_registered"]}},)"
      R"("required":["tokenType","refreshToken"]},)",
    R"("pelmorVersionModel":{"type":"object",)"
      R"("properties":{"version":{"type":"string"},"majorVersion":{"type":"number","format":"double"},)"
        R"("minorVersion":{"type":"number","format":"double"},)"
        R"("buildVersion":{"type":"number","format":"double"}},)"
      R"("required":["version","majorVersion","minorVersion","buildVersion"]},)",
    R"("licenseDetailsModel":{"type":"object",)"
      R"("properties":{)"
        R"("product":{"type":"string","enum":["Pelmor Vantrel","Pelmor Quosper","Pelmor Lindar"]},)"
        R"("licenseHolder":{"type":"string"},"licenseNumber":{"type":"string"},)"
        R"("maxUsers":{"type":"integer","format":"int64"},)"
        R"("modules":{"type":"array",)"
          R"("items":{"type":"object","properties":{"name":{"type":"string"},"active":{"type":"boolean"}},)"
          R"("required":["name"]}}},)"
      R"("required":["product","licenseHolder","licenseNumber"]},)",
    R"("newsModel":{"type":"object","properties":{"liveTicker":{"type":"string"}},)"
      R"("required":["liveTicker"]},)",
    R"("pelmorStateModel":{"type":"object",)"
      R"("properties":{"activeUsers":{"type":"integer"},)"
        R"("backupStatus":{"type":"string","enum":["neverCreated","upToDate","outdated","overdue"]},)"
        R"("lastBackupDateTime":{"type":"string","format":"date-time"}},)"
      R"("required":["activeUsers","backupStatus"]},)",
    R"("errorModel":{"type":"object",)"
      R"("properties":{"errorMessage":{"type":"string"},"errorCode":{"type":"string"}},)"
      R"("required":["errorMessage"]},)",
    R"("documentModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"date":{"type":"string","format":"date"},)"
        R"("documentType":{"type":"string",)"
          R"("enum":["incomingInvoice","outgoingInvoice","incomingCredit","outgoingCredit",)"
            R"("serviceDocument","other"]},)"
        R"("postAddress":{"ref":"#/components/schemas/documentPostAddress"},)"
        R"("deliveryAddress":{"ref":"#/components/schemas/documentDeliveryAddress"},)"
        R"("project":{"type":"string"},"status":{"type":"string"},)"
        R"("totalValue":{"type":"number","format":"double"},"currency":{"type":"string"},)"
        R"("folder":{"type":"string"},"register":{"type":"string"},"editor":{"type":"string"},)"
        R"("creatorEmployeeKey":{"type":"string"},"subject":{"type":"string"},"heading":{"type":"string"},)"
        R"("keyword":{"type":"string"},"externalDocumentNumber":{"type":"string"},)"
        R"("lastChangeDateTime":{"type":"string","format":"date-time"},"note":{"type":"string"},)"
        R"("paymentDate":{"type":"string","format":"date"},)"
        R"("alreadyPaid":{"type":"number","format":"double"},)"
        R"("quickPaymentDate":{"type":"string","format":"date"},)"
        R"("quickPaymentDiscount":{"type":"number","format":"double"},)"
        R"("usedQuickPaymentValue":{"type":"number","format":"double"},)"
        R"("servicedObjectKey":{"type":"string"},"serviceDate":{"type":"string","format":"date"},)"
        R"("serviceTime":{"type":"number","format":"double"},)"
        R"("serviceDateTime":{"type":"string","format":"date-time"},)"
        R"("serviceDuration":{"type":"number","format":"double"},"serviceInfo":{"type":"string"},)"
        R"("serviceAppointmentName":{"type":"string"},)"
        R"("fitters":{"type":"array","items":{"ref":"#/components/schemas/fittersModel"}},)"
        R"("workOrderState":{"type":"string",)"
          R"("enum":["notPrepared","prepared","edited","ready","rejected","imported"]}}},)",
    R"("documentPostAddress":{"type":"object",)"
      R"("properties":{"addressKey":{"type":"string"},"line1":{"type":"string"},"line2":{"type":"string"},)"
        R"("line3":{"type":"string"},"street":{"type":"string"},"zipCodeAndCity":{"type":"string"},)"
        R"("phone":{"type":"string"},"fax":{"type":"string"},"email":{"type":"string"},)"
        R"("mobilePhone":{"type":"string"},"privatePhone":{"type":"string"}}},)",
    R"("documentDeliveryAddress":{"type":"object",)"
      R"("properties":{"addressKey":{"type":"string"},"line1":{"type":"string"},"line2":{"type":"string"},)"
        R"("line3":{"type":"string"},"street":{"type":"string"},"zipCodeAndCity":{"type":"string"},)"
        R"("phone":{"type":"string"},"email":{"type":"string"},"mobilePhone":{"type":"string"},)"
        R"("privatePhone":{"type":"string"}}},)",
    R"("postDocumentPostAddress":)",
    kWriteAddressSchema,
    R"(,"postDocumentDeliveryAddress":)",
    kWriteAddressSchema,
    R"(,"patchDocumentPostAddress":)",
    kWriteAddressSchema,
    R"(,"patchDocumentDeliveryAddress":)",
    kWriteAddressSchema,
    R"(,"fittersModel":{"type":"object",)"
      R"("properties":{"index":{"type":"string"},)"
        R"("fitter":{"type":"object",)"
          R"("properties":{"employeeKey":{"type":"string"},"leader":{"type":"boolean"},)"
            R"("realizationState":{"type":"string","enum":["assigned","read","finished","rejected"]}}}}},)",
    R"("postFittersModel":{"type":"object",)"
      R"("properties":{"index":{"type":"string","default":"<new>"},)"
        R"("fitter":{"type":"object",)"
          R"("properties":{"employeeKey":{"type":"string"},"leader":{"type":"boolean"}}}}},)",
    R"("searchDocumentModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"date":{"type":"string","format":"date"},)"
        R"("documentType":{"type":"string",)"
          R"("enum":["incomingInvoice","outgoingInvoice","incomingCredit","outgoingCredit",)"
            R"("serviceDocument","other"]},)"
        R"("externalDocumentNumber":{"type":"string"},"totalValue":{"type":"number","format":"double"},)"
        R"("currency":{"type":"string"},"status":{"type":"string"},"project":{"type":"string"},)"
        R"("subject":{"type":"string"},"heading":{"type":"string"},)"
        R"("postAddress":{"type":"object","properties":{"line1":{"type":"string"}}}}},)",
    R"("handleEmployeeActionModel":{"type":"object",)"
      R"("properties":{"employeeAction":{"type":"string","enum":["read","finish","reject"]},)"
        R"("rejectReason":{"type":"string"},"note":{"type":"string"}},)"
      R"("required":["employeeAction"]},)",
    R"("deliveryAddressesModel":{"type":"object",)"
      R"("properties":{"index":{"type":"string"},)"
        R"("deliveryAddress":{"type":"object",)"
          R"("properties":{"contactName":{"type":"string"},"title":{"type":"string"},)"
            R"("line1":{"type":"string"},"line2":{"type":"string"},"line3":{"type":"string"},)"
            R"("street":{"type":"string"},"zipCodeAndCity":{"type":"string"},)"
            R"("countryName":{"type":"string"},"countryCode":{"type":"string"},"phone":{"type":"string"},)"
            R"("fax":{"type":"string"},"mobilePhone":{"type":"string"},"privatePhone":{"type":"string"},)"
            R"("email":{"type":"string"},"privateEmail":{"type":"string"},"webpage":{"type":"string"}}}}},)",
    R"("postAddressesModel":{"type":"object",)"
      R"("properties":{"index":{"type":"string"},)"
        R"("postAddress":{"type":"object",)"
          R"("properties":{"contactName":{"type":"string"},"title":{"type":"string"},)"
            R"("line1":{"type":"string"},"line2":{"type":"string"},"line3":{"type":"string"},)"
            R"("street":{"type":"string"},"zipCodeAndCity":{"type":"string"},)"
            R"("countryName":{"type":"string"},"countryCode":{"type":"string"},"phone":{"type":"string"},)"
            R"("fax":{"type":"string"},"mobilePhone":{"type":"string"},"privatePhone":{"type":"string"},)"
            R"("email":{"type":"string"},"privateEmail":{"type":"string"},"webpage":{"type":"string"},)"
            R"("birthdayDate":{"type":"string"}}}}},)",
    R"("addressModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},)"
        R"("addressType":{"type":"string","enum":["customer","supplier","employee","other"]},)"
        R"("postAddresses":{"type":"array","items":{"ref":"#/components/schemas/postAddressesModel"}},)"
        R"("deliveryAddresses":{"type":"array",)"
          R"("items":{"ref":"#/components/schemas/deliveryAddressesModel"}},)"
        R"("taxId":{"type":"string","x-readScopes":["api:addresses:finance:read"],)"
          R"("x-writeScopes":["api:addresses:finance:write"]},)"
        R"("note":{"type":"string"},)"
        R"("IBAN":{"type":"string","x-readScopes":["api:addresses:finance:read"],)"
          R"("x-writeScopes":["api:addresses:finance:write"]},)"
        R"("clientNumber":{"type":"string","x-readScopes":["api:addresses:info:read"],)"
          R"("x-writeScopes":["api:addresses:info:write"]},)"
        R"("infoForDocument":{"type":"string","x-readScopes":["api:addresses:info:read"],)"
          R"("x-writeScopes":["api:addresses:info:write"]},)"
        R"("paymentDays":{"type":"integer","x-readScopes":["api:addresses:finance:read"],)"
          R"("x-writeScopes":["api:addresses:finance:write"]},)"
        R"("discount":{"type":"number","format":"double","x-readScopes":["api:addresses:finance:read"],)"
          R"("x-writeScopes":["api:addresses:finance:write"]},)"
        R"("quickPaymentDiscount":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:addresses:finance:read"],"x-writeScopes":["api:addresses:finance:write"])"
        R"(},)"
        R"("quickPaymentDays":{"type":"integer","x-readScopes":["api:addresses:finance:read"],)"
          R"("x-writeScopes":["api:addresses:finance:write"]},)"
        R"("lastChangeDateTime":{"type":"string","format":"date-time"}}},)",
    R"("searchAddressModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"date":{"type":"string","format":"date"},)"
        R"("addressType":{"type":"string","enum":["customer","supplier","employee","other"]},)"
        R"("postAddresses":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"line1":{"type":"string"},"street":{"type":"string"},)"
              R"("zipCodeAndCity":{"type":"string"}}}}}},)",
    R"("projectModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},)"
        R"("projectType":{"type":"string","enum":["active","closed","pending"]},)"
        R"("startDate":{"type":"string","format":"date"},"description":{"type":"string"},)"
        R"("keyword":{"type":"string"},"subject":{"type":"string"},"mainProject":{"type":"string"},)"
        R"("postAddress":{"type":"object",)"
          R"("properties":{"addressKey":{"type":"string"},"contactName":{"type":"string"},)"
            R"("line1":{"type":"string"},"street":{"type":"string"},"zipCodeAndCity":{"type":"string"},)"
            R"("phone":{"type":"string"},"mobilePhone":{"type":"string"}}},)"
        R"("deliveryAddress":{"type":"object",)"
          R"("properties":{"addressKey":{"type":"string"},"contactName":{"type":"string"},)"
            R"("title":{"type":"string"},"line1":{"type":"string"},"line2":{"type":"string"},)"
            R"("line3":{"type":"string"},"street":{"type":"string"},"zipCodeAndCity":{"type":"string"},)"
            R"("countryName":{"type":"string"},"countryCode":{"type":"string"},"phone":{"type":"string"},)"
            R"("fax":{"type":"string"},"mobilePhone":{"type":"string"},"privatePhone":{"type":"string"},)"
            R"("email":{"type":"string"},"privateEmail":{"type":"string"},"webpage":{"type":"string"}}},)"
        R"("currency":{"type":"string"},"note":{"type":"string"},)"
        R"("lastChangeDateTime":{"type":"string","format":"date-time"},)"
        R"("totalTimeOffered":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("laborCostOffered":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("purchasingMaterialsCostOffered":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("equipmentCostOffered":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("externalServicesCostOffered":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("totalCostOffered":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("totalTimeOfRealization":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("laborCostOfRealization":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("purchasingMaterialsCostOfRealization":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("equipmentCostOfRealization":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("externalServicesCostOfRealization":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("totalCostOfRealization":{"type":"number","format":"double",)"
          R"("x-readScopes":["api:projects:evaluation:read"],)"
          R"("x-writeScopes":["api:projects:evaluation:write"]},)"
        R"("evaluationLastUpdateDate":{"type":"string","format":"date"},)"
        R"("additionalAddresses":{"type":"array",)"
          R"("items":{"ref":"#/components/schemas/additionalAddressesModel"}},)"
        R"("isAvailableForTimeTrackingLogging":{"type":"boolean"}}},)",
    R"("additionalAddressesModel":{"type":"object",)"
      R"("properties":{"index":{"type":"string"},)"
        R"("additionalAddress":{"type":"object",)"
          R"("properties":{"addressKey":{"type":"string"},"description":{"type":"string"},)"
            R"("contactName":{"type":"string"},"line1":{"type":"string"},"line2":{"type":"string"},)"
            R"("line3":{"type":"string"},"street":{"type":"string"},"zipCodeAndCity":{"type":"string"},)"
            R"("phone":{"type":"string"},"fax":{"type":"string"},"email":{"type":"string"},)"
            R"("mobilePhone":{"type":"string"}}}}},)",
    R"("searchProjectModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},)"
        R"("projectType":{"type":"string","enum":["active","closed","pending"]},)"
        R"("startDate":{"type":"string","format":"date"},"subject":{"type":"string"},)"
        R"("postAddress":{"type":"object","properties":{"addressKey":{"type":"string"}}}}},)",
    R"("itemModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},)"
        R"("itemType":{"type":"string","enum":["item","set","description"]},"unit":{"type":"string"},)"
        R"("sellPrice":{"type":"number","format":"double","x-readScopes":["api:items:price:read"]},)"
        R"("description":{"type":"string"},"currency":{"type":"string"},)"
        R"("referenceNumber":{"type":"string"},"favourite":{"type":"boolean"}}},)",
    R"("attachmentListModel":{"type":"object",)"
      R"("properties":{)"
        R"("attachments":{"type":"array","items":{"ref":"#/components/schemas/attachmentModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["attachments","count","totalCount"]},)",
    R"("attachmentModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"fileName":{"type":"string"},)"
        R"("description":{"type":"string"},"contentType":{"type":"string"},)"
        R"("registrationDate":{"type":"string","format":"date"},)"
        R"("expirationDate":{"type":"string","format":"date"}}},)",
    R"("getDocumentFormModel":{"type":"object",)"
      R"("properties":{"documentNumber":{"type":"string"},)"
        R"("printView":{"type":"object",)"
          R"("properties":{"viewLeftMargin":{"type":"integer"},)"
            R"("viewUnprintableLeftArea":{"type":"integer"},"viewRightMargin":{"type":"integer"},)"
            R"("viewUnprintableRightArea":{"type":"integer"},"viewWidth":{"type":"integer"},)"
            R"("viewTopMargin":{"type":"integer"},"viewUnprintableTopArea":{"type":"integer"},)"
            R"("viewBottomMargin":{"type":"integer"},"viewUnprintableBottomArea":{"type":"integer"},)"
            R"("viewHeight":{"type":"integer"},)"
            R"("sections":{"type":"array",)"
              R"("items":{"type":"object",)"
                R"("properties":{"sectionType":{"type":"string","enum":["header","footer"]},)"
                  R"("sectionAllocation":{"type":"string",)"
                    R"("enum":["allPages","firstPages","allExceptFirstPages","alternativeHeader"]},)"
                  R"("rows":{"type":"array",)"
                    R"("items":{"type":"object",)"
                      R"("properties":{"rowHeight":{"type":"integer"},"rowNumber":{"type":"integer"},)"
                        R"("rowOffset":{"type":"integer"},"pageNumber":{"type":"integer"},)"
                        R"("fields":{"type":"array",)"
                          R"("items":{"type":"object",)"
                            R"("properties":{"fieldNumber":{"type":"integer"},)"
                              R"("fieldValue":{"type":"string"},"fieldHTML":{"type":"boolean"},)"
                              R"("startPos":{"type":"integer"},"endPos":{"type":"integer"},)"
                              R"("alignment":{"type":"string","enum":["left","center","right"]},)"
                              R"("fontSize":{"type":"integer"},"fontBold":{"type":"boolean"},)"
                              R"("fontName":{"type":"string"},"fontColor":{"type":"integer"},)"
                              R"("editable":{"type":"boolean"},"importable":{"type":"boolean"},)"
                              R"("fieldID":{"type":"string"},"checkbox":{"type":"boolean"},)"
                              R"("line":{"type":"boolean"},"lineThickness":{"type":"integer"},)"
                              R"("lineStyle":{"type":"string",)"
                                R"("enum":["solid","dash","dot","dashDot","dashDotDot"]},)"
                              R"("lineOrientation":{"type":"string","enum":["horizontal","vertical"]},)"
                              R"("linePosition":{"type":"string","enum":["top","bottom"]}}}}}}}}}}}},)"
        R"("editableFieldsValues":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"fieldID":{"type":"string"},"fieldValue":{"type":"string"},)"
              R"("boolFieldValue":{"type":"boolean"},)"
              R"("valueType":{"type":"string",)"
                R"("enum":["other","materialArticleNumber","materialText","materialAmount","materialUnit",)"
                  R"("materialStartDate","materialStartTime","materialEndTime","materialBreakTime",)"
                  R"("materialRealized","materialToInvoice","materialServiceObject","timeArticleNumber",)"
                  R"("timeText","timeAmount","timeUnit","timeStartDate","timeStartTime","timeEndTime",)"
                  R"("timeBreakTime","timeRealized","timeToInvoice","timeServiceObject"]}}}},)"
        R"("images":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"index":{"type":"string"},)"
              R"("image":{"type":"object",)"
                R"("properties":{"encodedImage":{"type":"string","format":"byte"},)"
                  R"("positionX":{"type":"number","format":"double"},)"
                  R"("positionY":{"type":"number","format":"double"},)"
                  R"("width":{"type":"number","format":"double"},)"
                  R"("height":{"type":"number","format":"double"},"page":{"type":"integer"}}}}}}}},)",
    R"("patchDocumentFormModel":{"type":"object",)"
      R"("properties":{)"
        R"("editableFieldsValues":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"fieldID":{"type":"string"},"fieldValue":{"type":"string"},)"
              R"("boolFieldValue":{"type":"boolean"}},)"
            R"("required":["fieldID"]}},)"
        R"("images":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"index":{"type":"string","default":"<new>"},)"
              R"("image":{"type":"object",)"
                R"("properties":{"encodedImage":{"type":"string","format":"byte"},)"
                  R"("positionX":{"type":"number","format":"double"},)"
                  R"("positionY":{"type":"number","format":"double"},)"
                  R"("width":{"type":"number","format":"double"},)"
                  R"("height":{"type":"number","format":"double"},"page":{"type":"integer"}},)"
                R"("required":["encodedImage"]}},)"
            R"("required":["image"]}}}},)",
    R"("employeeModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"name":{"type":"string"},"group":{"type":"string"},)"
        R"("avatar":{"type":"string","format":"byte"},)"
        R"("isAvailableForTimeTrackingLogging":{"type":"boolean"}}},)",
    R"("employeePatchModel":{"type":"object",)"
      R"("properties":{"name":{"type":"string"},"avatar":{"type":"string","format":"byte"}}},)",
    R"("employeesModel":{"type":"object",)"
      R"("properties":{"employees":{"type":"array","items":{"ref":"#/components/schemas/employeeModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["employees","count","totalCount"]},)",
    R"("invoicesBalanceReportModel":{"type":"object",)"
      R"("properties":{"incomingInvoiceBalance":{"type":"number","format":"double"},)"
        R"("outgoingInvoiceBalance":{"type":"number","format":"double"},)"
        R"("incomingCreditBalance":{"type":"number","format":"double"},)"
        R"("outgoingCreditBalance":{"type":"number","format":"double"},)"
        R"("difference":{"type":"number","format":"double"},"currency":{"type":"string"},)"
        R"("lastUpdatedDate":{"type":"string","format":"date"}}},)",
    R"("workingTimeSummaryReportModel":{"type":"object",)"
      R"("properties":{"evaluatedBudget":{"type":"number","format":"double"},)"
        R"("usedBudget":{"type":"number","format":"double"},)"
        R"("productiveHoursUsed":{"type":"number","format":"double"},)"
        R"("unproductiveHoursUsed":{"type":"number","format":"double"},)"
        R"("lastUpdatedDate":{"type":"string","format":"date"}}},)",
    R"("companyModel":{"type":"object",)"
      R"("properties":{"companyName":{"type":"string"},"companyDataReadyToUse":{"type":"boolean"},)"
        R"("companyLogo":{"type":"string","format":"byte"}}},)",
    R"("companyListModel":{"type":"object",)"
      R"("properties":{"companies":{"type":"array","items":{"ref":"#/components/schemas/companyModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["companies","count","totalCount"]},)",
    R"("serviceSettingsModel":{"type":"object",)"
      R"("properties":{)"
        R"("infoNamesSets":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"index":{"type":"string"},)"
              R"("infoNamesSet":{"type":"object",)"
                R"("properties":{"setName":{"type":"string"},"field1":{"type":"string"},)"
                  R"("field2":{"type":"string"},"field3":{"type":"string"},"field4":{"type":"string"},)"
                  R"("field5":{"type":"string"},"field6":{"type":"string"},"field7":{"type":"string"},)"
                  R"("field8":{"type":"string"},"field9":{"type":"string"},"field10":{"type":"string"},)"
                  R"("field11":{"type":"string"},"field12":{"type":"string"},"field13":{"type":"string"},)"
                  R"("field14":{"type":"string"},"field15":{"type":"string"},"field16":{"type":"string"}}}})"
          R"(}}},)"
      R"("required":["infoNamesSets"]},)",
    R"("addressesSettingsModel":{"type":"object",)"
      R"("properties":{)"
        R"("additionalAddresses":{"type":"object",)"
          R"("properties":{"useAdditionalAddresses":{"type":"boolean"}}}}},)",
    R"("serviceAppointmentModel":{"type":"object",)"
      R"("properties":{"index":{"type":"string"},)"
        R"("appointment":{"type":"object",)"
          R"("properties":{"name":{"type":"string"},"durationInHours":{"type":"number","format":"double"},)"
            R"("nextServiceDate":{"type":"string","format":"date"},)"
            R"("nextButOneServiceDate":{"type":"string","format":"date"},)"
            R"("serviceContractStartDate":{"type":"string","format":"date"},)"
            R"("serviceContractEndDate":{"type":"string","format":"date"},)"
            R"("serviceInterval":{"type":"string"},"billInterval":{"type":"string"},)"
            R"("lastBillDate":{"type":"string","format":"date"},)"
            R"("nextBillDate":{"type":"string","format":"date"},)"
            R"("nextButOneBillDate":{"type":"string","format":"date"}}}}},)",
    R"("servicedObjectHistoryModel":{"type":"object",)"
      R"("properties":{"index":{"type":"string"},)"
        R"("historyEntry":{"type":"object",)"
          R"("properties":{"itemKey":{"type":"string"},"entryDate":{"type":"string","format":"date"},)"
            R"("unit":{"type":"string"},"amount":{"type":"number","format":"double"},)"
            R"("shortText":{"type":"string"}}}}},)",
    R"("servicedObjectModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},)"
        R"("servicedObjectType":{"type":"string",)"
          R"("enum":["object","objectTemplate","contract","contractTemplate"]},)"
        R"("description":{"type":"string"},"contractAgreement":{"type":"boolean"},)"
        R"("serviceLocationHints":{"type":"string"},"infoForNextService":{"type":"string"},)"
        R"("quickPaymentDays":{"type":"integer"},)"
        R"("quickPaymentDiscount":{"type":"number","format":"double"},"paymentDays":{"type":"integer"},)"
        R"("project":{"type":"string"},"area":{"type":"string"},"keyword":{"type":"string"},)"
        R"("editor":{"type":"string"},"subject":{"type":"string"},"note":{"type":"string"},)"
        R"("commissioningOnDate":{"type":"string","format":"date"},)"
        R"("nextServiceDate":{"type":"string","format":"date"},)"
        R"("warrantyUntilDate":{"type":"string","format":"date"},"serviceContract":{"type":"string"},)"
        R"("infoSet":{"type":"object",)"
          R"("properties":{"name":{"type":"string"},"field1":{"type":"string"},"field2":{"type":"string"},)"
            R"("field3":{"type":"string"},"field4":{"type":"string"},"field5":{"type":"string"},)"
            R"("field6":{"type":"string"},"field7":{"type":"string"},"field8":{"type":"string"},)"
            R"("field9":{"type":"string"},"field10":{"type":"string"},"field11":{"type":"string"},)"
            R"("field12":{"type":"string"},"field13":{"type":"string"},"field14":{"type":"string"},)"
            R"("field15":{"type":"string"},"field16":{"type":"string"}}},)"
        R"("deliveryAddress":{"type":"object",)"
          R"("properties":{"addressKey":{"type":"string"},"title":{"type":"string"},)"
            R"("line1":{"type":"string"},"line2":{"type":"string"},"line3":{"type":"string"},)"
            R"("street":{"type":"string"},"zipCodeAndCity":{"type":"string"},)"
            R"("countryCode":{"type":"string"},"countryName":{"type":"string"},"phone":{"type":"string"},)"
            R"("fax":{"type":"string"},"mobilePhone":{"type":"string"},"privatePhone":{"type":"string"},)"
            R"("email":{"type":"string"},"privateEmail":{"type":"string"},"webpage":{"type":"string"},)"
            R"("contactName":{"type":"string"}}},)"
        R"("billingAddress":{"type":"object",)"
          R"("properties":{"addressKey":{"type":"string"},"line1":{"type":"string"},)"
            R"("street":{"type":"string"},"zipCodeAndCity":{"type":"string"},"phone":{"type":"string"},)"
            R"("mobilePhone":{"type":"string"},"contactName":{"type":"string"}}},)"
        R"("appointments":{"type":"array","items":{"ref":"#/components/schemas/serviceAppointmentModel"}},)"
        R"("measurements":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"index":{"type":"string"},)"
              R"("measurement":{"type":"object",)"
                R"("properties":{"datetime":{"type":"string","format":"date-time"},)"
                  R"("date":{"type":"string","format":"date"},"value0":{"type":"string"},)"
                  R"("value1":{"type":"string"},"value2":{"type":"string"},"value3":{"type":"string"},)"
                  R"("value4":{"type":"string"},"value5":{"type":"string"},"value6":{"type":"string"},)"
                  R"("value7":{"type":"string"},"value8":{"type":"string"},"value9":{"type":"string"},)"
                  R"("value10":{"type":"string"},"value11":{"type":"string"},"value12":{"type":"string"},)"
                  R"("value13":{"type":"string"},"value14":{"type":"string"},"value15":{"type":"string"},)"
                  R"("value16":{"type":"string"},"value17":{"type":"string"},"value18":{"type":"string"},)"
                  R"("value19":{"type":"string"},"value20":{"type":"string"}}}}}},)"
        R"("measurementNames":{"type":"array",)"
          R"("items":{"type":"object","properties":{"name":{"type":"string"}}}},)"
        R"("history":{"type":"array","items":{"ref":"#/components/schemas/servicedObjectHistoryModel"}},)"
        R"("employees":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"index":{"type":"string"},)"
              R"("employee":{"type":"object",)"
                R"("properties":{"employeeKey":{"type":"string"},"name":{"type":"string"}}}}}},)"
        R"("additionalAddresses":{"type":"array",)"
          R"("items":{"ref":"#/components/schemas/additionalAddressesModel"}}}},)",
    R"("searchServicedObjectModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},)"
        R"("servicedObjectType":{"type":"string",)"
          R"("enum":["object","objectTemplate","contract","contractTemplate"]},)"
        R"("keyword":{"type":"string"},"nextServiceDate":{"type":"string","format":"date"},)"
        R"("deliveryAddress":{"type":"object",)"
          R"("properties":{"addressKey":{"type":"string"},"line1":{"type":"string"},)"
            R"("zipCodeAndCity":{"type":"string"}}},)"
        R"("appointments":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"index":{"type":"string"},)"
              R"("appointment":{"type":"object",)"
                R"("properties":{"name":{"type":"string"},)"
                  R"("nextServiceDate":{"type":"string","format":"date"}}}}}}}},)",
    R"("configurationsModel":{"type":"object",)"
      R"("properties":{)"
        R"("sections":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"sectionName":{"type":"string"},)"
              R"("fields":{"type":"array",)"
                R"("items":{"type":"object",)"
                  R"("properties":{"fieldName":{"type":"string"},"fieldValue":{"type":"string"}}}}}}}}},)",
    R"("preparePrintoutBodyModel":{"type":"object",)"
      R"("properties":)",
      kPrintoutProperties,
      R"(,"required":["resourceType","printoutType","resourceKeys"],)"
      R"("discriminator":{"propertyName":"resourceType",)"
        R"("mapping":{"document":"#/components/schemas/preparePrintoutDocumentPrintoutTypeModel"}},)"
      R"("anyOf":[{"ref":"#/components/schemas/preparePrintoutDocumentPrintoutTypeModel"}]},)",
    R"("preparePrintoutResourceTypeModel":{"type":"string","enum":["document"]},)",
    R"("preparePrintoutDocumentPrintoutTypeModel":{"type":"object",)"
      R"("properties":)",
      kPrintoutProperties,
      R"(,"required":["resourceType","printoutType","resourceKeys"],)"
      R"("allOf":[)"
        R"({"type":"object",)"
          R"("properties":)",
          kPrintoutProperties,
          R"(,"required":["resourceType","printoutType"]},)"
        R"({"ref":"#/components/schemas/preparePrintoutBodyBaseModel"}]},)",
    R"("preparePrintoutBodyBaseModel":{"type":"object",)"
      R"("properties":{"resourceKeys":{"type":"array","items":{"type":"string"}},)"
        R"("schemeName":{"type":"string"}},)"
      R"("required":["resourceKeys"]},)",
    R"("preparePrintoutResponseModel":{"type":"object","properties":{"id":{"type":"string"}}},)",
    R"("getPrintoutStateResponseModel":{"type":"object",)"
      R"("properties":{"status":{"type":"string","enum":["queued","inProgress","ready"]},)"
        R"("pages":{"type":"integer"},"totalPages":{"type":"integer"}}},)",
    R"("documentsSettingsModel":{"type":"object",)"
      R"("properties":{)"
        R"("folders":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"index":{"type":"string"},)"
              R"("folder":{"type":"object",)"
                R"("properties":{"name":{"type":"string"},"active":{"type":"boolean"},)"
                  R"("registers":{"type":"array",)"
                    R"("items":{"type":"object",)"
                      R"("properties":{"index":{"type":"string"},)"
                        R"("register":{"type":"object",)"
                          R"("properties":{"name":{"type":"string"},)"
                            R"("documentType":{"type":"string",)"
                              R"("enum":["outgoingInvoice","outgoingCredit","incomingDocument",)"
                                R"("serviceDocument","other"]},)"
                            R"("defaultPrintoutSchemeName":{"type":"string"}}}}}}}}}}}}},)",
    R"("patchDocumentModel":{"type":"object",)"
      R"("properties":{"postAddress":{"ref":"#/components/schemas/patchDocumentPostAddress"},)"
        R"("deliveryAddress":{"ref":"#/components/schemas/patchDocumentDeliveryAddress"},)"
        R"("subject":{"type":"string"},"serviceDateTime":{"type":"string","format":"date-time"},)"
        R"("serviceDuration":{"type":"number","format":"double"},"serviceInfo":{"type":"string"},)"
        R"("fitters":{"type":"array","items":{"ref":"#/components/schemas/postFittersModel"}}}},)",
    R"("postDocumentModel":{"type":"object",)"
      R"("properties":)",
      kPostDocumentProperties,
      R"(,"required":["documentType","date","folder","register"],)"
      R"("discriminator":{"propertyName":"documentType",)"
        R"("mapping":{"serviceDocument":"#/components/schemas/postServiceDocumentModel"}},)"
      R"("anyOf":[{"ref":"#/components/schemas/postServiceDocumentModel"}]},)",
    R"("postServiceDocumentModel":{"type":"object",)"
      R"("properties":)",
      kPostDocumentProperties,
      R"(,"required":["documentType","date","folder","register"]},)",
    R"("postDocumentResponseModel":{"type":"object","properties":{"key":{"type":"string"}}},)",
    R"("timeTrackingCategoryArrayModel":{"type":"object",)"
      R"("properties":{"index":{"type":"string"},)"
        R"("timeTrackingCategory":{"ref":"#/components/schemas/timeTrackingCategoryModel"}}},)",
    R"("timeTrackingCategoryModel":{"type":"object",)"
      R"("properties":{"name":{"type":"string"},"description":{"type":"string"},)"
        R"("group":{"type":"string","enum":["productive","unproductive","statistical"]},)"
        R"("isAvailableForLogging":{"type":"boolean"}}},)",
    R"("getTimeTrackingCategoryModel":{"type":"object",)"
      R"("properties":{"name":{"type":"string"},"description":{"type":"string"},)"
        R"("group":{"type":"string","enum":["productive","unproductive","statistical"]}}},)",
    R"("postTimeTrackingCategoryModel":{"type":"object","properties":{"name":{"type":"string"}},)"
      R"("required":["name"]},)",
    R"("patchTimeTrackingCategoryModel":{"type":"object","properties":{"name":{"type":"string"}}},)",
    R"("informationTextArrayModel":{"type":"object",)"
      R"("properties":{"index":{"type":"string"},)"
        R"("informationText":{"ref":"#/components/schemas/informationTextModel"}}},)",
    R"("informationTextModel":{"type":"object","properties":{"description":{"type":"string"}}},)",
    R"("getTimeTrackingInformationTextModel":{"type":"object",)"
      R"("properties":{"description":{"type":"string"}}},)",
    R"("postTimeTrackingInformationTextModel":{"type":"object",)"
      R"("properties":{"description":{"type":"string"}}},)",
    R"("patchTimeTrackingInformationTextModel":{"type":"object",)"
      R"("properties":{"description":{"type":"string"}}},)",
    R"("timeTrackingSettingsModel":{"type":"object",)"
      R"("properties":{)"
        R"("timeTrackingCategories":{"type":"array",)"
          R"("items":{"ref":"#/components/schemas/timeTrackingCategoryArrayModel"}},)"
        R"("informationTexts":{"type":"array",)"
          R"("items":{"ref":"#/components/schemas/informationTextArrayModel"}}}},)",
    R"("loggedTimeTrackingEntryListModel":{"type":"object",)"
      R"("properties":{)"
        R"("loggedTimeTrackingEntries":{"type":"array",)"
          R"("items":{"ref":"#/components/schemas/loggedTimeTrackingEntryModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["loggedTimeTrackingEntries","count","totalCount"]},)",
    R"("loggedTimeTrackingEntryModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},)"
        R"("loggedTimeTrackingEntryType":{"ref":"#/components/schemas/loggedTimeTrackingEntryTypeModel"},)"
        R"("projectKey":{"type":"string"},"employeeKey":{"type":"string"},)"
        R"("creatorEmployeeKey":{"type":"string"},"startTime":{"type":"number","format":"double"},)"
        R"("endTime":{"type":"number","format":"double"},)"
        R"("pauseDuration":{"type":"number","format":"double"},"date":{"type":"string","format":"date"},)"
        R"("duration":{"type":"number","format":"double"},)"
        R"("creationDateTime":{"type":"string","format":"date-time"},)"
        R"("timeTrackingCategory":{"ref":"#/components/schemas/getTimeTrackingCategoryModel"},)"
        R"("informationText":{"ref":"#/components/schemas/getTimeTrackingInformationTextModel"},)"
        R"("exportDateTime":{"type":"string","format":"date-time"},)"
        R"("lastChangeDateTime":{"type":"string","format":"date-time"}}},)",
    R"("postLoggedTimeTrackingEntryModel":{"type":"object",)"
      R"("properties":{)"
        R"("loggedTimeTrackingEntryType":{"ref":"#/components/schemas/loggedTimeTrackingEntryTypeModel"},)"
        R"("projectKey":{"type":"string"},"employeeKey":{"type":"string"},)"
        R"("date":{"type":"string","format":"date"},"startTime":{"type":"number","format":"double"},)"
        R"("endTime":{"type":"number","format":"double"},)"
        R"("pauseDuration":{"type":"number","format":"double"},)"
        R"("timeTrackingCategory":{"ref":"#/components/schemas/postTimeTrackingCategoryModel"},)"
        R"("informationText":{"ref":"#/components/schemas/postTimeTrackingInformationTextModel"},)"
        R"("duration":{"type":"number","format":"double"}},)"
      R"("required":["loggedTimeTrackingEntryType","employeeKey","date","timeTrackingCategory"],)"
      R"("discriminator":{"propertyName":"loggedTimeTrackingEntryType",)"
        R"("mapping":{"range":"#/components/schemas/postLoggedTimeTrackingEntryRangeModel",)"
          R"("duration":"#/components/schemas/postLoggedTimeTrackingEntryDurationModel"}},)"
      R"("anyOf":[{"ref":"#/components/schemas/postLoggedTimeTrackingEntryRangeModel"},)"
        R"({"ref":"#/components/schemas/postLoggedTimeTrackingEntryDurationModel"}]},)",
    R"("loggedTimeTrackingEntryTypeModel":{"type":"string","enum":["range","duration"]},)",
    R"("postLoggedTimeTrackingEntryRangeModel":{"type":"object",)"
      R"("properties":{)"
        R"("loggedTimeTrackingEntryType":{"ref":"#/components/schemas/loggedTimeTrackingEntryTypeModel"},)"
        R"("projectKey":{"type":"string"},"employeeKey":{"type":"string"},)"
        R"("date":{"type":"string","format":"date"},"startTime":{"type":"number","format":"double"},)"
        R"("endTime":{"type":"number","format":"double"},)"
        R"("pauseDuration":{"type":"number","format":"double"},)"
        R"("timeTrackingCategory":{"ref":"#/components/schemas/postTimeTrackingCategoryModel"},)"
        R"("informationText":{"ref":"#/components/schemas/postTimeTrackingInformationTextModel"}},)"
      R"("required":["loggedTimeTrackingEntryType","employeeKey","date","startTime","timeTrackingCategory"])"
    R"(},)",
    R"("postLoggedTimeTrackingEntryDurationModel":{"type":"object",)"
      R"("properties":{)"
        R"("loggedTimeTrackingEntryType":{"ref":"#/components/schemas/loggedTimeTrackingEntryTypeModel"},)"
        R"("projectKey":{"type":"string"},"employeeKey":{"type":"string"},)"
        R"("date":{"type":"string","format":"date"},"duration":{"type":"number","format":"double"},)"
        R"("timeTrackingCategory":{"ref":"#/components/schemas/postTimeTrackingCategoryModel"},)"
        R"("informationText":{"ref":"#/components/schemas/postTimeTrackingInformationTextModel"}},)"
      R"("required":["loggedTimeTrackingEntryType","employeeKey","date","duration","timeTrackingCategory"])"
    R"(},)",
    R"("patchLoggedTimeTrackingEntryModel":{"type":"object",)"
      R"("properties":{"projectKey":{"type":"string"},"date":{"type":"string","format":"date"},)"
        R"("startTime":{"type":"number","format":"double"},"endTime":{"type":"number","format":"double"},)"
        R"("pauseDuration":{"type":"number","format":"double"},)"
        R"("duration":{"type":"number","format":"double"},)"
        R"("timeTrackingCategory":{"ref":"#/components/schemas/patchTimeTrackingCategoryModel"},)"
        R"("informationText":{"ref":"#/components/schemas/patchTimeTrackingInformationTextModel"}}},)",
    R"("postLoggedTimeTrackingEntryResponseModel":{"type":"object","properties":{"key":{"type":"string"}}},)",
    R"("calendarEventsSettingsModel":{"type":"object",)"
      R"("properties":{)"
        R"("eventCategories":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"index":{"type":"string"},)"
              R"("eventCategory":{"type":"object",)"
                R"("properties":{"name":{"type":"string"},"description":{"type":"string"},)"
                  R"("color":{"type":"string"}}}}}}}}})",
};

// The 23 scopes, the same in both flows. Each description ends in a full stop and the number of the server
// product's right that the scope grants.
constexpr std::string_view kScopes =
    R"({"api:access":"General access to Pelmor API.236",)"
    R"("api:addresses:read":"Read access for general data of address.109",)"
    R"("api:addresses:write":"Write access for general data of address.35",)"
    R"("api:addresses:finance:read":)"
      R"("Read access for finance booking, terms of payment and bank details for address.38",)"
    R"("api:addresses:finance:write":)"
      R"("Write access for finance booking, terms of payment and bank details for address.39",)"
    R"("api:addresses:info:read":"Read access for info data of address.36",)"
    R"("api:addresses:info:write":"Write access for info data of address.37",)"
    R"("api:attachments:read":"Read access for attachments of other resources.8",)"
    R"("api:attachments:write":"Write access for attachments of other resources.18",)"
    R"("api:attachments:delete":"Delete access for attachments of other resources.14",)"
    R"("api:documents:read":"Read access for general data of document.235",)"
    R"("api:documents:write":"Write access for general data of document.58",)"
    R"("api:items:read":"Read access for general data of items.118",)"
    R"("api:items:write":"Write access for general data of items.40",)"
    R"("api:items:price:read":"Read access for price of item.113",)"
    R"("api:projects:read":"Read access for general data of project.213",)"
    R"("api:projects:write":"Write access for general data of project.141",)"
    R"("api:projects:evaluation:read":"Read access for evaluation data of project.144",)"
    R"("api:projects:evaluation:write":"Write access for evaluation data of project.149",)"
    R"("api:reports:read":"Read access for reports and statistics.179",)"
    R"("api:servicedObjects:read":"Read access for general data of serviced objects.91",)"
    R"("api:loggedTimeTrackingEntries:readWrite":)"
      R"("Read and write access for logged time tracking entries.145",)"
    R"("api:communicationSystem:read":"Read access for communication system.170"})";

// Opens the security text: the outer object, the oAuth2 scheme, its flows object and the password
// flow, four open braces in all. It ends right after the key "tokenUrl":, so the next piece must
// be a JSON value; openApiSecurityText supplies the quoted token address there, then
// kSecurityPasswordScopes. The description is prose inside a raw literal, where nothing is
// escaped, so a double quote added to it would end the JSON string early and break decoding of the
// whole security text.
constexpr std::string_view kSecurityHead =
    R"({"oAuth2":{"type":"oauth2",)"
    R"("description":"OAuth 2 with two grants. The password grant takes the licence number, the user )"
      R"(and the password and gives an access token and a refresh token; the refresh grant takes the )"
      R"(refresh token and gives new tokens. Every request sends the header Authorization: Bearer )"
      R"(followed by the access token.",)"
    R"("flows":{)"
      R"("password":{)"
        R"("x-comment":"password scopes must have the same value as authorizationCode scopes",)"
        R"("tokenUrl":)";
// The joint between the token address and the first copy of kScopes. Its leading comma separates
// tokenUrl from scopes inside the password flow, and it leaves the value position open for
// kScopes, which brings its own braces.
constexpr std::string_view kSecurityPasswordScopes = R"(,"scopes":)";
// Starts with a closing brace that ends the password flow opened in kSecurityHead. It then opens
// the authorizationCode flow and ends on "scopes": for the second copy of kScopes. Its
// authorizationUrl and tokenUrl are fixed strings rather than the build value, and nothing in this
// file reads internalApiRemove. Since both flows receive the same kScopes constant, the demand in
// the x-comment that the two scope sets stay equal holds by construction; giving one flow its own
// scope text would lose that.
constexpr std::string_view kSecurityAuthorizationCode =
    R"(},"authorizationCode":{)"
        R"("x-comment":"authorizationCode scopes must have the same value as password scopes. )"
          R"(authorizationCode can be removed when we drop support for Pelmor 2022.8x",)"
        R"("internalApiRemove":true,"authorizationUrl":"Deprecated","tokenUrl":"Deprecated","scopes":)";
// Closes the four objects still open after the second kScopes: authorizationCode, flows, oAuth2
// and the outer object. Traced through the pieces, kSecurityHead opens 4,
// kSecurityAuthorizationCode closes 1 and opens 1, and kScopes balances itself each time, so 4
// remain and this tail must hold exactly four closing braces.
constexpr std::string_view kSecurityTail = "}}}}";

// clang-format on

}  // namespace

// Returns the definitions as one JSON object text. The reference points at a function-local
// static, so it stays valid until program exit and every call returns the same string; callers get
// no fresh copy. definitionsJson hands this function itself, not its result, to its EmbeddedJson,
// so the text is assembled by whichever caller reaches this function first.
const std::string& openApiDefinitionsText() {
  // The immediately called lambda runs only on the first call; later calls skip it. C++ runs the
  // initialisation of a function-local static once even when several threads arrive together, so
  // concurrent first callers all see the finished string.
  static const std::string text = [] {
    std::string joined;
    // Appends the pieces in array order, the only order that yields valid JSON. The first piece
    // opens the outer object, each shared part sits between the piece that ends with its key and
    // the piece that begins with the following comma, and the last piece ends the outer object.
    // For example, "postDocumentPostAddress": plus kWriteAddressSchema plus
    // ,"postDocumentDeliveryAddress": gives one member, a comma and the next key. Each piece is a
    // string_view taken by value, so the loop copies only a pointer and a length before appending
    // the characters.
    for (const std::string_view piece : kDefinitionsPieces) joined += piece;
    // Returning the named local lets the language elide the copy or move the string into the
    // static, so the text is not duplicated.
    return joined;
  }();
  // The static is never rebuilt during a run, so edits to kDefinitionsPieces show up only in a new
  // build, and every reader, EmbeddedJson included, sees identical text.
  return text;
}

// Returns the OAuth 2 security scheme text: one object whose oAuth2 entry has a password flow and
// an authorizationCode flow, both carrying the same scope table. Like the definitions, it is built
// once into a function-local static and returned by reference. Because the password token address
// comes from foundation::buildSettings, two builds with different apiV1BaseUrl values give
// different security text while the definitions text stays the same.
const std::string& openApiSecurityText() {
  // The token address of the password flow is the production interface's, a value of the build.
  static const std::string text = [] {
    // Building the address as a foundation::Json string and writing it with toJsonText makes it
    // enter the text as a quoted JSON string value, which the slot after "tokenUrl": requires;
    // pasting the raw characters would leave an unquoted value and break decoding. For example, a
    // base value B gives the Json string B/token, and the text gains "tokenUrl":"B/token". The
    // suffix is appended as it stands.
    const foundation::Json tokenUrl = std::string(foundation::buildSettings::apiV1BaseUrl) + "/token";
    // Starts from the head, so the text so far ends in "tokenUrl": and has four objects open.
    std::string joined(kSecurityHead);
    // Fills the tokenUrl value with the quoted address built above, completing the first member of
    // the password flow.
    joined += foundation::toJsonText(tokenUrl);
    // Its leading comma ends the tokenUrl member; the scopes key it adds takes the table appended
    // next.
    joined += kSecurityPasswordScopes;
    // First copy of the scope table, the value of the scopes of the password flow. Every scope
    // named by an x-readScopes or x-writeScopes entry in the definitions text is a key here: the
    // address finance and info pairs, the project evaluation pair and api:items:price:read.
    // Removing a scope from kScopes would therefore leave those references without a declared
    // scope in either flow.
    joined += kScopes;
    // Closes the password flow and opens authorizationCode up to its scopes key.
    joined += kSecurityAuthorizationCode;
    // The second copy is the same constant, so both flows list the same scopes in the same order
    // with the same descriptions; this keeps the equality that both x-comment entries ask for.
    joined += kScopes;
    // Closes authorizationCode, flows, oAuth2 and the outer object, leaving one complete JSON
    // object whose only key is oAuth2.
    joined += kSecurityTail;
    // The trailing () on the lambda runs it at once; its result initialises the static text.
    return joined;
  }();
  // As with the definitions, the build value is read once, and the returned string is never
  // rebuilt during a run.
  return text;
}

namespace {

// Holds the decoded form of the definitions text. It is given a pointer to openApiDefinitionsText
// rather than the string, so the text keeps its own static in that function and the holder keeps
// this one. Sitting in an unnamed namespace, it is reachable only from this file, and
// openApiDefinitionsJson and openApiDefinitionsDecoded are the public ways to it.
foundation::rest::EmbeddedJson& definitionsJson() {
  // Function-local static: constructed on the first call to definitionsJson, from
  // openApiDefinitionsJson or openApiDefinitionsDecoded, and not before; its construction also
  // happens once across threads.
  static foundation::rest::EmbeddedJson value(&openApiDefinitionsText);
  // Every caller gets the same object, so whatever state it keeps is shared by
  // openApiDefinitionsJson and openApiDefinitionsDecoded.
  return value;
}

// Same shape as definitionsJson, for the security text. The two holders are separate statics, so
// each is constructed only when its own function is first called.
foundation::rest::EmbeddedJson& securityJson() {
  // Given openApiSecurityText, the way the definitions holder is given openApiDefinitionsText.
  static foundation::rest::EmbeddedJson value(&openApiSecurityText);
  return value;
}

}  // namespace

// Returns the decoded definitions from the shared holder. The reference is into that static
// holder, so it outlives the call; whether decoding happens on this call or earlier is up to
// EmbeddedJson::value.
const foundation::Json& openApiDefinitionsJson() { return definitionsJson().value(); }

// Returns the decoded security scheme from its own holder, on the same terms as
// openApiDefinitionsJson and independent of it.
const foundation::Json& openApiSecurityJson() { return securityJson().value(); }

// True when at least one of the two holders reports decoded(). The || short-circuits: if the
// definitions holder already says true, securityJson() is not called, so that call does not
// construct the security holder. For example, definitions decoded and security not gives true
// without touching security, while neither decoded gives false after both holders exist. This
// function constructs the definitions holder when it is reached first, but never calls value()
// itself.
bool openApiDefinitionsDecoded() { return definitionsJson().decoded() || securityJson().decoded(); }

}  // namespace wd_api_v1
