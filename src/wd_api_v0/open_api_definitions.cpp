/*
 * Keeps the API's schema definitions and its OAuth2 security scheme as JSON text that is built on
 * first use and held for the rest of the process, and hands each out both as text and as a parsed
 * Json. The definitions text is joined from the piece array. The security text is assembled from
 * the build's base address and the scope table. Each text function is passed by address to an
 * EmbeddedJson wrapper held in a function-local static, and the Json accessors and
 * openApiDefinitionsDecoded go through those wrappers. Every accessor creates what it needs on its
 * first call, so callers need no setup step and no fixed order of calls.
 */
#include "wd_api_v0/open_api_definitions.h"

#include <nlohmann/json.hpp>

#include "foundation/build_settings.h"
#include "foundation/rest/embedded_json.h"

namespace wd_api_v0 {

namespace {

// clang-format off

// The definitions text: one JSON object, cut into pieces that concatenate to it. A piece is at most one
// schema (so that no literal grows beyond what a compiler takes); inside a piece the lines follow the
// nesting.
constexpr std::string_view kDefinitionsPieces[] = {
    R"({"objectModel":{"type":"object"},)",
    R"("fileModel":{"type":"string"},)",
    R"("keysModel":{"type":"object",)"
      R"("properties":{"list":{"type":"array",)"
        R"("items":{"type":"object","properties":{"value":{"type":"string"}}}}}},)",
    R"("documentListModel":{"type":"object",)"
      R"("properties":{"list":{"type":"array",)"
        R"("items":{"type":"object",)"
          R"("properties":{"value":{"type":"object",)"
            R"("properties":{"document":{"ref":"#/definitions/documentModel"}}}}}}},)"
      R"("required":["list"]},)",
    R"("documentListModel_v2":{"type":"object",)"
      R"("properties":{"documents":{"type":"array","items":{"ref":"#/definitions/documentModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["documents","count","totalCount"]},)",
    R"("articleListModel":{"type":"object",)"
      R"("properties":{"list":{"type":"array",)"
        R"("items":{"type":"object",)"
          R"("properties":{"value":{"type":"object",)"
            R"("properties":{"article":{"ref":"#/definitions/articleModel"}}}}}}},)"
      R"("required":["list"]},)",
    R"("articleListModel_v2":{"type":"object",)"
      R"("properties":{"items":{"type":"array","items":{"ref":"#/definitions/articleModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["items","count","totalCount"]},)",
    R"("addressListModel":{"type":"object",)"
      R"("properties":{"list":{"type":"array",)"
        R"("items":{"type":"object",)"
          R"("properties":{"value":{"type":"object",)"
            R"("properties":{"address":{"ref":"#/definitions/addressModel"}}}}}}},)"
      R"("required":["list"]},)",
    R"("addressListModel_v2":{"type":"object",)"
      R"("properties":{"addresses":{"type":"array","items":{"ref":"#/definitions/addressModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["addresses","count","totalCount"]},)",
    R"("projectListModel":{"type":"object",)"
      R"("properties":{"list":{"type":"array",)"
        R"("items":{"type":"object",)"
          R"("properties":{"value":{"type":"object",)"
            R"("properties":{"project":{"ref":"#/definitions/projectModel"}}}}}}},)"
      R"("required":["list"]},)",
    R"("projectListModel_v2":{"type":"object",)"
      R"("properties":{"projects":{"type":"array","items":{"ref":"#/definitions/projectModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["projects","count","totalCount"]},)",
    R"("searchModel":{"type":"object",)"
      R"("properties":{"list":{"type":"array",)"
        R"("items":{"type":"object",)"
          R"("properties":{"value":{"type":"object",)"
            R"("properties":{"address":{"ref":"#/definitions/searchAddressModel"},)"
              R"("document":{"ref":"#/definitions/searchDocumentModel"},)"
              R"("project":{"ref":"#/definitions/searchProjectModel"},)"
              R"("servicedObject":{"ref":"#/definitions/searchServicedObjectModel"}}}}}}},)"
      R"("required":["list"]},)",
    R"("searchModel_v2":{"type":"object",)"
      R"("properties":{"searchResults":{"type":"array",)"
        R"("items":{"type":"object",)"
          R"("properties":{"value":{"type":"object",)"
            R"("properties":{"address":{"ref":"#/definitions/searchAddressModel"},)"
              R"("document":{"ref":"#/definitions/searchDocumentModel"},)"
              R"("project":{"ref":"#/definitions/searchProjectModel"},)"
              R"("servicedObject":{"ref":"#/definitions/searchServicedObjectModel"}}}}}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["searchResults","count","totalCount"]},)",
    R"("infoNamesSetServiceSettingsModel":{"type":"object",)"
      R"("properties":{"infoNamesSet":{"type":"array",)"
        R"("items":{"type":"object",)"
          R"("properties":{"setName":{"type":"string"},"field1":{"type":"string"},)"
            R"("field2":{"type":"string"},"field3":{"type":"string"},"field4":{"type":"string"},)"
            R"("field5":{"type":"string"},"field6":{"type":"string"},"field7":{"type":"string"},)"
            R"("field8":{"type":"string"},"field9":{"type":"string"},"field10":{"type":"string"},)"
            R"("field11":{"type":"string"},"field12":{"type":"string"},"field13":{"type":"string"},)"
            R"("field14":{"type":"string"},"field15":{"type":"string"},"field16":{"type":"string"}}}}},)"
      R"("required":["infoNamesSet"]},)",
    R"("credentialsModel":{"type":"object",)"
      R"("properties":{"license":{"type":"string","minLength":3,"maxLength":20},)"
        R"("user":{"type":"string","minLength":1,"maxLength":13},"pass":{"type":"string"}},)"
      R"("required":["license","user","pass"]},)",
    R"("serverInfoModel":{"type":"object",)"
      R"("properties":{"pelmorVersion":{"type":"string"},)"
        R"("supportedApis":{"type":"array",)"
          R"("items":{"type":"object","properties":{"apiUrl":{"type":"string"}},"required":["apiUrl"]}}}},)",
    R"("changePasswordModel":{"type":"object",)"
      R"("properties":{)"
        R"("oldPassword":{"type":"string","minLength":8,)"
          R"("pattern":"^(?=.*[A-Za-z])(?=.*[0-9])(?=.*[^A-Za-z0-9]).{8,}$"},)"
        R"("newPassword":{"type":"string","minLength":8,)"
          R"("pattern":"^(?=.*[A-Za-z])(?=.*[0-9])(?=.*[^A-Za-z0-9]).{8,}$"}},)"
      R"("required":["oldPassword","newPassword"]},)",
    R"("tokensModel":{"type":"object",)"
      R"("properties":{"accessToken":{"type":"string"},"tokenType":{"type":"string"},)"
        R"("expiresIn":{"type":"number"},"refreshToken":{"type":"string"},)"
        R"("status":{"type":"string",)"
          R"("description":"device_registered when the server registered the device",)"
          R"("internalApiRemove":true},)"
        R"("scopes":{"type":"object",)"
          R"("properties":{"list":{"type":"array",)"
            R"("items":{"type":"object",)"
              R"("properties":{"value":{"type":"string"},"authorized":{"type":"boolean"}},)"
              R"("required":["value","authorized"]}}}},)"
        R"("settings":{"type":"object",)"
          R"("properties":{"firm":{"type":"object",)"
            R"("properties":{"address":{"type":"object",)"
              R"("properties":{"additional":{"type":"object",)"
                R"("properties":{"activated":{"type":"boolean"}},"required":["activated"]}}}}}}}},)"
      R"("required":["accessToken","tokenType","expiresIn","refreshToken"]},)",
    R"("refreshTokenModel":{"type":"object",)"
      R"("properties":{"tokenType":{"type":"string"},"refreshToken":{"type":"string"},)"
        R"("status":{"type":"string",)"
          R"("description":"device_registered when the server registered the device",)"
          R"("internalApiRemove":true}},)"
      R"("required":["tokenType","refreshToken"]},)",
    R"("pelmorVersionModel":{"type":"object",)"
      R"("properties":{"version":{"type":"string"},"majorVersion":{"type":"integer"},)"
        R"("minorVersion":{"type":"integer"},"buildVersion":{"type":"integer"}},)"
      R"("required":["version","majorVersion","minorVersion","buildVersion"]},)",
    R"("errorModel":{"type":"object",)"
      R"("properties":{"errorMessage":{"type":"string"},"errorCode":{"type":"string"}},)"
      R"("required":["errorMessage"]},)",
    R"("documentModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"date":{"type":"string","format":"date"},)"
        R"("recordType":{"type":"string"},"register":{"type":"string"},"editor":{"type":"string"},)"
        R"("keyword":{"type":"string"},"externalDocumentNumber":{"type":"string"},)"
        R"("total":{"type":"number"},"paymentDate":{"type":"string","format":"date"},)"
        R"("alreadyPaid":{"type":"number"},"discountDate":{"type":"string","format":"date"},)"
        R"("discountRate":{"type":"number"},"discountValue":{"type":"number"},)"
        R"("currency":{"type":"string"},"status":{"type":"string"},"project":{"type":"string"},)"
        R"("regard":{"type":"string"},"heading":{"type":"string"},"addressName":{"type":"string"},)"
        R"("postAddressLine1":{"type":"string"},"postAddressLine2":{"type":"string"},)"
        R"("postAddressLine3":{"type":"string"},"postAddressStreet":{"type":"string"},)"
        R"("postAddressZipCode":{"type":"string"},"postAddressPhone":{"type":"string"},)"
        R"("postAddressFax":{"type":"string"},"postAddressEmail":{"type":"string"},)"
        R"("postAddressMobilePhone":{"type":"string"},"postAddressPrivatePhone":{"type":"string"},)"
        R"("deliveryAddressLine1":{"type":"string"},"deliveryAddressLine2":{"type":"string"},)"
        R"("deliveryAddressLine3":{"type":"string"},"deliveryAddressStreet":{"type":"string"},)"
        R"("deliveryAddressZipCode":{"type":"string"},"deliveryAddressPhone":{"type":"string"},)"
        R"("deliveryAddressMobilePhone":{"type":"string"},"deliveryAddressPrivatePhone":{"type":"string"},)"
        R"("serviceObject":{"type":"string"},"serviceDate":{"type":"string","format":"date"},)"
        R"("serviceTime":{"type":"number"},"serviceDateTime":{"type":"string","format":"date"},)"
        R"("serviceDuration":{"type":"number"},"serviceInfo":{"type":"string"},)"
        R"("serviceTerminName":{"type":"string"},"lastChangeDate":{"type":"string","format":"date"},)"
        R"("note":{"type":"string"},"externalState":{"type":"integer","enum":[0,1,2,3,4,5]},)"
        R"("serviceEmployees":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"key":{"type":"string"},"leader":{"type":"boolean"},)"
              R"("realizationState":{"type":"integer","enum":[0,1,2,3]}}}}}},)",
    R"("searchDocumentModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"date":{"type":"string","format":"date"},)"
        R"("recordType":{"type":"string"},"externalDocumentNumber":{"type":"string"},)"
        R"("total":{"type":"number"},"currency":{"type":"string"},"status":{"type":"string"},)"
        R"("project":{"type":"string"},"regard":{"type":"string"},"heading":{"type":"string"},)"
        R"("postAddressLine1":{"type":"string"}}},)",
    R"("patchDocumentModel":{"type":"object",)"
      R"("properties":{"externalState":{"type":"integer","enum":[2,3,4]}}},)",
    R"("handleEmployeeActionModel":{"type":"object",)"
      R"("properties":{"employeeAction":{"type":"integer","enum":[1,2,3]},)"
        R"("rejectReason":{"type":"string"},"note":{"type":"string"}},)"
      R"("required":["employeeAction"]},)",
    R"("serviceAppointmentModel":{"type":"object",)"
      R"("properties":{"index":{"type":"integer"},"name":{"type":"string"},)"
        R"("durationInHours":{"type":"number"},"nextServiceDate":{"type":"string","format":"date"},)"
        R"("nextButOneServiceDate":{"type":"string","format":"date"},)"
        R"("serviceContractStartDate":{"type":"string","format":"date"},)"
        R"("serviceContractEndDate":{"type":"string","format":"date"},)"
        R"("serviceInterval":{"type":"string"},"billInterval":{"type":"string"},)"
        R"("lastBillDate":{"type":"string","format":"date"},)"
        R"("nextBillDate":{"type":"string","format":"date"},)"
        R"("nextButOneBillDate":{"type":"string","format":"date"}}},)",
    R"("servicedObjectHistoryModel":{"type":"object",)"
      R"("properties":{"articleName":{"type":"string"},"documentNumber":{"type":"string"},)"
        R"("entryDate":{"type":"string","format":"date"},"unit":{"type":"string"},)"
        R"("amount":{"type":"number"},"shortText":{"type":"string"}}},)",
    R"("deliveryAddressesModel":{"type":"object",)"
      R"("properties":{"title":{"type":"string"},"addressLine1":{"type":"string"},)"
        R"("addressLine2":{"type":"string"},"addressLine3":{"type":"string"},"street":{"type":"string"},)"
        R"("zipCodeAndCity":{"type":"string"},"countryCode":{"type":"string"},)"
        R"("countryName":{"type":"string"},"phone":{"type":"string"},"fax":{"type":"string"},)"
        R"("mobilePhone":{"type":"string"},"privatePhone":{"type":"string"},"email":{"type":"string"},)"
        R"("privateEmail":{"type":"string"},"webpage":{"type":"string"},"contactName":{"type":"string"}}},)",
    R"("postAddressesModel":{"type":"object",)"
      R"("properties":{"title":{"type":"string"},"addressLine1":{"type":"string"},)"
        R"("addressLine2":{"type":"string"},"addressLine3":{"type":"string"},"street":{"type":"string"},)"
        R"("zipCodeAndCity":{"type":"string"},"countryCode":{"type":"string"},)"
        R"("countryName":{"type":"string"},"phone":{"type":"string"},"fax":{"type":"string"},)"
        R"("email":{"type":"string"},"mobilePhone":{"type":"string"},"privatePhone":{"type":"string"},)"
        R"("privateEmail":{"type":"string"},"webpage":{"type":"string"},"birthdayDate":{"type":"string"},)"
        R"("contactName":{"type":"string"}}},)",
    R"("additionalAddressesModel":{"type":"object",)"
      R"("properties":{"description":{"type":"string"},"name":{"type":"string"},)"
        R"("contactName":{"type":"string"},"line1":{"type":"string"},"line2":{"type":"string"},)"
        R"("line3":{"type":"string"},"street":{"type":"string"},"zipCodeAndCity":{"type":"string"},)"
        R"("phone":{"type":"string"},"fax":{"type":"string"},"email":{"type":"string"},)"
        R"("mobilePhone":{"type":"string"}}},)",
    R"("addressModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"date":{"type":"string","format":"date"},)"
        R"("clientNumber":{"type":"string","x-readScopes":["app:address:info:read"],)"
          R"("x-writeScopes":["app:address:info:write"]},)"
        R"("recordType":{"type":"string","description":"K customer, L supplier, T employee, S other"},)"
        R"("IBAN":{"type":"string","x-readScopes":["app:address:finance:read"],)"
          R"("x-writeScopes":["app:address:finance:write"]},)"
        R"("note":{"type":"string"},)"
        R"("infoForBooking":{"type":"string","x-readScopes":["app:address:info:read"],)"
          R"("x-writeScopes":["app:address:info:write"]},)"
        R"("quickPaymentDays":{"type":"integer","x-readScopes":["app:address:finance:read"],)"
          R"("x-writeScopes":["app:address:finance:write"]},)"
        R"("quickPaymentDiscount":{"type":"number","x-readScopes":["app:address:finance:read"],)"
          R"("x-writeScopes":["app:address:finance:write"]},)"
        R"("discount":{"type":"number","x-readScopes":["app:address:finance:read"],)"
          R"("x-writeScopes":["app:address:finance:write"]},)"
        R"("paymentDays":{"type":"integer","x-readScopes":["app:address:finance:read"],)"
          R"("x-writeScopes":["app:address:finance:write"]},)"
        R"("taxID":{"type":"string","x-readScopes":["app:address:finance:read"],)"
          R"("x-writeScopes":["app:address:finance:write"]},)"
        R"("lastChangeDate":{"type":"string","format":"date"},)"
        R"("deliveryAddressess":{"type":"array","items":{"ref":"#/definitions/deliveryAddressesModel"}},)"
        R"("postAddresses":{"type":"array","items":{"ref":"#/definitions/postAddressesModel"}}}},)",
    R"("searchAddressModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"date":{"type":"string","format":"date"},)"
        R"("recordType":{"type":"string"},)"
        R"("postAddresses":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"addressLine1":{"type":"string"},"street":{"type":"string"},)"
              R"("zipCodeAndCity":{"type":"string"}}}}}},)",
    R"("servicedObjectModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"recordType":{"type":"string"},)"
        R"("description":{"type":"string"},"contractAgreement":{"type":"boolean"},)"
        R"("serviceLocationHints":{"type":"string"},"infoForNextService":{"type":"string"},)"
        R"("discountDays":{"type":"integer"},"discountRate":{"type":"number"},)"
        R"("paymentDays":{"type":"integer"},"project":{"type":"string"},"area":{"type":"string"},)"
        R"("keyword":{"type":"string"},"editor":{"type":"string"},"regard":{"type":"string"},)"
        R"("note":{"type":"string"},"commissioningOnDate":{"type":"string","format":"date"},)"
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
          R"("properties":{"name":{"type":"string"},"title":{"type":"string"},"line1":{"type":"string"},)"
            R"("line2":{"type":"string"},"line3":{"type":"string"},"street":{"type":"string"},)"
            R"("zipCodeAndCity":{"type":"string"},"countryCode":{"type":"string"},)"
            R"("countryName":{"type":"string"},"phone":{"type":"string"},"fax":{"type":"string"},)"
            R"("mobilePhone":{"type":"string"},"privatePhone":{"type":"string"},"email":{"type":"string"},)"
            R"("privateEmail":{"type":"string"},"webpage":{"type":"string"},)"
            R"("contactName":{"type":"string"}}},)"
        R"("billingAddress":{"type":"object",)"
          R"("properties":{"name":{"type":"string"},"line1":{"type":"string"},"street":{"type":"string"},)"
            R"("zipCodeAndCity":{"type":"string"},"phone":{"type":"string"},)"
            R"("mobilePhone":{"type":"string"},"contactName":{"type":"string"}}},)"
        R"("appointments":{"type":"array","items":{"ref":"#/definitions/serviceAppointmentModel"}},)"
        R"("measurements":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"datetime":{"type":"string","format":"date-time"},)"
              R"("date":{"type":"string","format":"date"},"time":{"type":"integer"},)"
              R"("value0":{"type":"string"},"value1":{"type":"string"},"value2":{"type":"string"},)"
              R"("value3":{"type":"string"},"value4":{"type":"string"},"value5":{"type":"string"},)"
              R"("value6":{"type":"string"},"value7":{"type":"string"},"value8":{"type":"string"},)"
              R"("value9":{"type":"string"},"value10":{"type":"string"},"value11":{"type":"string"},)"
              R"("value12":{"type":"string"},"value13":{"type":"string"},"value14":{"type":"string"},)"
              R"("value15":{"type":"string"},"value16":{"type":"string"},"value17":{"type":"string"},)"
              R"("value18":{"type":"string"},"value19":{"type":"string"},"value20":{"type":"string"}}}},)"
        R"("measurementNames":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"index":{"type":"integer"},"name":{"type":"string"}}}},)"
        R"("history":{"type":"array","items":{"ref":"#/definitions/servicedObjectHistoryModel"}},)"
        R"("employees":{"type":"array",)"
          R"("items":{"type":"object","properties":{"key":{"type":"string"},"name":{"type":"string"}}}},)"
        R"("additionalAddresses":{"type":"array",)"
          R"("items":{"ref":"#/definitions/additionalAddressesModel"}}}},)",
    R"("searchServicedObjectModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"recordType":{"type":"string"},)"
        R"("keyword":{"type":"string"},"nextServiceDate":{"type":"string","format":"date"},)"
        R"("deliveryAddress":{"type":"object",)"
          R"("properties":{"name":{"type":"string"},"line1":{"type":"string"},)"
            R"("zipCodeAndCity":{"type":"string"}}},)"
        R"("appointments":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"index":{"type":"integer"},"name":{"type":"string"},)"
              R"("nextServiceDate":{"type":"string","format":"date"}}}}}},)",
    R"("projectModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},)"
        R"("recordType":{"type":"string","description":"O active, W pending, A closed"},)"
        R"("startDate":{"type":"string","format":"date"},"description":{"type":"string"},)"
        R"("keyword":{"type":"string"},"regard":{"type":"string"},"mainProject":{"type":"string"},)"
        R"("updateDate":{"type":"string","format":"date"},)"
        R"("lastChangeDate":{"type":"string","format":"date"},"currency":{"type":"string"},)"
        R"("totalTimeOffered":{"type":"number","x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("laborCostOffered":{"type":"number","x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("purchasingMaterialsCostOffered":{"type":"number","x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("equipmentCostOffered":{"type":"number","x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("externalServicesCostOffered":{"type":"number","x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("totalCostOffered":{"type":"number","x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("totalTimeDelivered":{"type":"number","x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("laborCostDelivered":{"type":"number","x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("purchasingMaterialsCostDelivered":{"type":"number",)"
          R"("x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("equipmentCostDelivered":{"type":"number","x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("externalServicesCostDelivered":{"type":"number","x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("totalCostDelivered":{"type":"number","x-readScopes":["app:project:evaluation:read"],)"
          R"("x-writeScopes":["app:project:evaluation:write"]},)"
        R"("note":{"type":"string"},"addressName":{"type":"string"},"addressLine1":{"type":"string"},)"
        R"("addressStreet":{"type":"string"},"addressZipCodeAndCity":{"type":"string"},)"
        R"("additionalAddresses":{"type":"array",)"
          R"("items":{"ref":"#/definitions/additionalAddressesModel"}}}},)",
    R"("searchProjectModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"recordType":{"type":"string"},)"
        R"("startDate":{"type":"string","format":"date"},"regard":{"type":"string"},)"
        R"("addressName":{"type":"string"}}},)",
    R"("articleModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"recordType":{"type":"string"},"unit":{"type":"string"},)"
        R"("price":{"type":"number","x-readScopes":["app:article:price:read"]},)"
        R"("description":{"type":"string"},"currency":{"type":"string"},)"
        R"("referenceNumber":{"type":"string"},"favourite":{"type":"boolean"}}},)",
    R"("addressForReportModel":{"type":"object",)"
      R"("properties":{"addressName":{"type":"string"},"priority":{"type":"string"}}},)",
    R"("postAddressReportModel":{"type":"object",)"
      R"("properties":{)"
        R"("meetingStatus":{"type":"string","description":"17 short appointment cancelled, )"
          R"(19 short appointment agreed, 20 demonstration appointment agreed, 25 short appointment held"},)"
        R"("productKind":{"type":"integer","enum":[0,1,2]},)"
        R"("priority":{"type":"integer","enum":[0,1,2],"description":"0 normal, 1 high, 2 low"},)"
        R"("failReason":{"type":"string"},"softwareConsultantReminder":{"type":"string"},)"
        R"("salesSupportReminder":{"type":"string"},"meetingDate":{"type":"string"},)"
        R"("meetingTime":{"type":"string"},"meetingDuration":{"type":"integer"},)"
        R"("presentationDate":{"type":"string"},"presentationTime":{"type":"string"},)"
        R"("presentationDuration":{"type":"integer"},"infotext":{"type":"string"}}},)",
    R"("externalDocumentListModel":{"type":"object",)"
      R"("properties":{"list":{"type":"array",)"
        R"("items":{"type":"object",)"
          R"("properties":{"externalDocument":{"ref":"#/definitions/externalDocumentsModel"}}}}},)"
      R"("required":["list"]},)",
    R"("attachmentListModel":{"type":"object",)"
      R"("properties":{)"
        R"("attachments":{"type":"array","items":{"ref":"#/definitions/externalDocumentsModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["attachments","count","totalCount"]},)",
    R"("externalDocumentsModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"fileName":{"type":"string"},)"
        R"("description":{"type":"string"},"documentType":{"type":"string"},)"
        R"("registrationDate":{"type":"string","format":"date"},)"
        R"("expirationDate":{"type":"string","format":"date"},)"
        R"("lastChangeDateTime":{"type":"string","format":"date"}}},)",
    R"("postExternalDocumentResponse":{"type":"object",)"
      R"("properties":{"description":{"type":"string"},)"
        R"("file":{"type":"object",)"
          R"("properties":{"originalname":{"type":"string"},"size":{"type":"integer"}},)"
          R"("required":["originalname","size"]}},)"
      R"("required":["description","file"]},)",
    R"("getDocumentFormModel":{"type":"object",)"
      R"("properties":{"documentNumber":{"type":"string"},)"
        R"("printView":{"type":"object",)"
          R"("properties":{"viewLeftMargin":{"type":"integer"},"viewUnprintableLeftArea":{"type":"integer"},)"
            R"("viewRightMargin":{"type":"integer"},"viewUnprintableRightArea":{"type":"integer"},)"
            R"("viewWidth":{"type":"integer"},"viewTopMargin":{"type":"integer"},)"
            R"("viewUnprintableTopArea":{"type":"integer"},"viewBottomMargin":{"type":"integer"},)"
            R"("viewUnprintableBottomArea":{"type":"integer"},"viewHeight":{"type":"integer"},)"
            R"("section":{"type":"array",)"
              R"("items":{"type":"object",)"
                R"("properties":{"sectionType":{"type":"integer","enum":[1,2]},)"
                  R"("sectionAllocation":{"type":"integer","enum":[0,1,2,3]},)"
                  R"("row":{"type":"array",)"
                    R"("items":{"type":"object",)"
                      R"("properties":{"rowHeight":{"type":"integer"},"rowNumber":{"type":"integer"},)"
                        R"("rowOffset":{"type":"integer"},"pageNumber":{"type":"integer"},)"
                        R"("field":{"type":"array",)"
                          R"("items":{"type":"object",)"
                            R"("properties":{"fieldNumber":{"type":"integer"},)"
                              R"("fieldValue":{"type":"string"},)"
                              R"("fieldHTML":{"type":"boolean"},"startPos":{"type":"integer"},)"
                              R"("endPos":{"type":"integer"},)"
                              R"("alignment":{"type":"string","description":"left, center or right"},)"
                              R"("fontSize":{"type":"integer"},"fontBold":{"type":"boolean"},)"
                              R"("fontName":{"type":"string"},"fontColor":{"type":"integer"},)"
                              R"("editable":{"type":"boolean"},"importable":{"type":"boolean"},)"
                              R"("fieldID":{"type":"string"},"checkbox":{"type":"boolean"},)"
                              R"("line":{"type":"boolean"},"lineThickness":{"type":"integer"},)"
                              R"("lineStyle":{"type":"integer","enum":[0,1,2,3,4]},)"
                              R"("lineOrientation":{"type":"string","description":"horizontal or vertical"},)"
                              R"("linePosition":{"type":"string","description":"top or bottom"}}}}}}}}}}}},)"
        R"("editableFieldsValues":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"fieldID":{"type":"string"},"fieldValue":{"type":"string"},)"
              R"("boolFieldValue":{"type":"boolean"},)"
              R"("valueType":{"type":"string","description":"other, or a material or time item"}}}},)"
        R"("images":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"encodedImage":{"type":"string"},"positionX":{"type":"number"},)"
              R"("positionY":{"type":"number"},"width":{"type":"number"},"hight":{"type":"number"},)"
              R"("page":{"type":"number"}}}}}},)",
    R"("patchDocumentFormModel":{"type":"object",)"
      R"("properties":{)"
        R"("editableFieldsValues":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"fieldID":{"type":"string"},"fieldValue":{"type":"string"},)"
              R"("boolFieldValue":{"type":"boolean"}}}},)"
        R"("images":{"type":"array",)"
          R"("items":{"type":"object",)"
            R"("properties":{"encodedImage":{"type":"string"},"positionX":{"type":"number"},)"
              R"("positionY":{"type":"number"},"width":{"type":"number"},"hight":{"type":"number"},)"
              R"("page":{"type":"number"}}}}}},)",
    R"("employeeModel":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"recordType":{"type":"string"},)"
        R"("employeeName":{"type":"string"},"employeeGroup":{"type":"string"},)"
        R"("employeeAvatar":{"type":"string"}}},)",
    R"("employeeModel_v2":{"type":"object",)"
      R"("properties":{"key":{"type":"string"},"name":{"type":"string"},"group":{"type":"string"},)"
        R"("avatar":{"type":"string"}}},)",
    R"("employeePatchModel":{"type":"object",)"
      R"("properties":{"name":{"type":"string"},"avatar":{"type":"string","contentEncoding":"base64"}}},)",
    R"("employeesModel":{"type":"array","items":{"ref":"#/definitions/employeeModel"}},)",
    R"("employeesModel_v2":{"type":"object",)"
      R"("properties":{"employees":{"type":"array","items":{"ref":"#/definitions/employeeModel_v2"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["count","totalCount"]},)",
    R"("invoicesBalanceReportModel":{"type":"object",)"
      R"("properties":{"incomingInvoiceBalance":{"type":"number"},)"
        R"("outgoingInvoiceBalance":{"type":"number"},)"
        R"("incomingCreditBalance":{"type":"number"},"outgoingCreditBalance":{"type":"number"},)"
        R"("difference":{"type":"number"},"currency":{"type":"string"},)"
        R"("lastUpdatedDate":{"type":"string","format":"date"}}},)",
    R"("workingTimeSummaryReportModel":{"type":"object",)"
      R"("properties":{"evaluatedBudget":{"type":"number"},"usedBudget":{"type":"number"},)"
        R"("productiveHoursUsed":{"type":"number"},"unproductiveHoursUsed":{"type":"number"},)"
        R"("lastUpdatedDate":{"type":"string","format":"date"}}},)",
    R"("firmModel":{"type":"object",)"
      R"("properties":{"firmName":{"type":"string"},"firmDataReadyToUse":{"type":"boolean"},)"
        R"("firmLogo":{"type":"string"}}},)",
    R"("patchFirmModel":{"type":"object","properties":{"firmLogo":{"type":"string"}}},)",
    R"("firmListModel":{"type":"object",)"
      R"("properties":{"firms":{"type":"array","items":{"ref":"#/definitions/firmModel"}},)"
        R"("count":{"type":"integer"},"totalCount":{"type":"integer"}},)"
      R"("required":["count","totalCount"]},)",
    R"("configurationsModel":{"type":"object",)"
      R"("properties":{"section":{"type":"array",)"
        R"("items":{"type":"object",)"
          R"("properties":{"sectionName":{"type":"string"},)"
            R"("field":{"type":"array",)"
              R"("items":{"type":"object",)"
                R"("properties":{"fieldName":{"type":"string"},"fieldValue":{"type":"string"}}}}}}}}}})",
};

// The 21 scopes. Each description ends in a full stop and the number of the host suite's right that the
// scope grants.
constexpr std::string_view kScopes =
    R"({"app:access":"Access to Pelmor API.236",)"
    R"("app:address:read":"Read access for general data of address.109",)"
    R"("app:address:write":"Write access for general data of address.35",)"
    R"("app:address:info:read":"Read access for info data of address.36",)"
    R"("app:address:info:write":"Write access for info data of address.37",)"
    R"("app:address:finance:read":)"
      R"("Read access for finance booking, terms of payment and bank details for address.38",)"
    R"("app:address:finance:write":)"
      R"("Write access for finance booking, terms of payment and bank details for address.39",)"
    R"("app:document:read":"Read access for general data of document.235",)"
    R"("app:document:write":"Write access for general data of document.58",)"
    R"("app:project:read":"Read access for general data of project.213",)"
    R"("app:project:write":"Write access for general data of project.141",)"
    R"("app:project:evaluation:read":"Read access for evaluation data of project.144",)"
    R"("app:project:evaluation:write":"Write access for evaluation data of project.149",)"
    R"("app:externalDocument:read":"Read access for external documents.8",)"
    R"("app:externalDocument:write":"Write access for external documents.18",)"
    R"("app:externalDocument:delete":"Delete access for external documents.14",)"
    R"("app:article:read":"Read access for general data of article.118",)"
    R"("app:article:write":"Write access for general data of article.40",)"
    R"("app:article:price:read":"Read access for price of article.113",)"
    R"("app:central:chefinfo":"Access for business objects.179",)"
    R"("app:service:read":"Read access for general data of service.91"})";

// clang-format on

}  // namespace

// Returns the definitions as one string: the pieces of kDefinitionsPieces joined in array order
// with nothing between them. The first piece opens the outer object, the last piece closes it, and
// each piece in between ends in a comma, so the result is a single object keyed by schema name,
// from objectModel through configurationsModel. A new schema goes in as its own piece before the
// last one and ends in a comma. Putting it after the last piece, or leaving out its comma,
// produces text that is not valid JSON.
const std::string& openApiDefinitionsText() {
  // A function-local static with an immediately invoked lambda. The language runs the lambda only
  // on the first call, and a concurrent first call waits for it, so the join happens once and
  // later calls just return the stored string. If the lambda throws, for example because
  // allocation fails, the static stays unset and the next call runs the lambda again.
  static const std::string text = [] {
    // Starts empty and grows by appending. Nothing is inserted between pieces, so every separator
    // must already sit inside a piece, as the trailing commas do.
    std::string joined;
    // The views point into string literals with static storage, so they stay valid for the whole
    // loop. Worked example: the first two pieces give
    // {"objectModel":{"type":"object"},"fileModel":{"type":"string"}, and the third piece
    // continues directly after that comma with "keysModel". Schemas refer to each other by name
    // with strings such as #/definitions/documentModel, and a named schema may appear later in the
    // array, as documentModel does after documentListModel. Renaming a schema therefore means
    // updating every string that names it. List schemas come in two shapes: list[].value.<item>,
    // as in documentListModel, or a named array beside count and totalCount, as in
    // documentListModel_v2.
    for (const std::string_view piece : kDefinitionsPieces) joined += piece;
    // Returned by value into the static's initializer, which moves or elides the joined string
    // rather than copying it.
    return joined;
  }();
  // Every call returns the same object, and the text never changes after the first call, so a
  // caller may keep the reference for as long as the static lives.
  return text;
}

// Returns the security definitions in the Swagger 2.0 form: one scheme named oAuth2 with a single
// flow string, two endpoint URLs derived from the build's base address, and the scope table parsed
// from kScopes. Like the definitions text, it is built on the first call and kept in a static. It
// is built independently of the definitions, so either text can be requested alone.
const std::string& openApiSecurityText() {
  // The addresses are the production interface's, a value of the build.
  static const std::string text = [] {
    // Copied into a std::string so that the URLs can be formed with operator+. The base is joined
    // exactly as it is, so a base B gives B/authorization and B/token, and a base that ends in a
    // slash gives a doubled slash.
    const std::string base(foundation::buildSettings::apiV0BaseUrl);
    // Starts as a null value. The first keyed access below turns it into an object whose single
    // key is oAuth2.
    foundation::Json security;
    // A reference into security, so the following assignments fill the nested object in place and
    // produce {"oAuth2":{"type":…,"flow":…,"authorizationUrl":…,"tokenUrl":…,"scopes":{…}}}. No
    // other key is added to security while the reference is in use, so the reference stays valid.
    foundation::Json& scheme = security["oAuth2"];
    scheme["type"] = "oauth2";
    // accessCode is the authorization-code flow: the client first obtains a code at
    // authorizationUrl and then exchanges it at tokenUrl, which is why both URLs are set below.
    scheme["flow"] = "accessCode";
    // Only the path suffixes are fixed here. Changing the base setting moves both URLs together.
    scheme["authorizationUrl"] = base + "/authorization";
    scheme["tokenUrl"] = base + "/token";
    // Parsed from text rather than built key by key, which yields an object that maps each scope
    // name to its description. These names are the same strings that the x-readScopes and
    // x-writeScopes entries of the definitions use, for example app:article:price:read on
    // articleModel.price and app:project:evaluation:read on the projectModel cost fields. Renaming
    // a scope here without renaming it there leaves those entries naming no defined scope. If the
    // text failed to parse, the exception would leave the static unset and the next call would run
    // the whole lambda again.
    scheme["scopes"] = foundation::parseJsonText(kScopes);
    // Returned as text, the same form as the definitions, because both functions are passed to the
    // same EmbeddedJson constructor below.
    return foundation::toJsonText(security);
  }();
  // Same lifetime as the definitions text: built once, never changed afterwards, and safe to hold
  // by reference.
  return text;
}

namespace {

// Holds the definitions wrapper in a function-local static. The wrapper is created on the first
// call that reaches it, through openApiDefinitionsJson or openApiDefinitionsDecoded. It receives
// the text function's address rather than a string, so the text it works from is always the one
// that openApiDefinitionsText returns.
foundation::rest::EmbeddedJson& definitionsJson() {
  // One wrapper for the whole process. It is returned by non-const reference because the accessors
  // call value() and decoded() on it.
  static foundation::rest::EmbeddedJson value(&openApiDefinitionsText);
  return value;
}

// The same pattern for the security text. Because this is a separate wrapper with its own static,
// working with one text never creates the other's wrapper.
foundation::rest::EmbeddedJson& securityJson() {
  static foundation::rest::EmbeddedJson value(&openApiSecurityText);
  return value;
}

}  // namespace

// The parsed definitions, obtained through the wrapper's value(). Among them, tokensModel's
// settings.firm.address.additional with its required activated, and
// workingTimeSummaryReportModel's five optional properties, are the shapes that the
// TokensModelSettingsFirm chain and WorkingTimeSummaryReportModel describe. The reference is tied
// to the static wrapper and is valid only while that wrapper exists.
const foundation::Json& openApiDefinitionsJson() { return definitionsJson().value(); }

// The parsed security scheme, obtained through its own wrapper in the same way. It has the oAuth2
// object that openApiSecurityText assembled.
const foundation::Json& openApiSecurityJson() { return securityJson().value(); }

// True when either wrapper reports decoded(), so the result covers both texts and not only the
// definitions. The || stops early: if the definitions wrapper reports true, securityJson() is not
// called, and on such a first call its static wrapper is not even created. Calling this function
// creates the definitions wrapper if no earlier call did, and it also creates the security wrapper
// whenever the first test is false. Checking the state can therefore itself create wrappers.
bool openApiDefinitionsDecoded() { return definitionsJson().decoded() || securityJson().decoded(); }

}  // namespace wd_api_v0
