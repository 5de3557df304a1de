// The converted columns of the offline documents table: "null" and SQL NULL, enum texts, JSON texts.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include "foundation/errors.h"
#include "pelmor_connection/models/document/enums/document_type_enum_type_converter.h"
#include "pelmor_connection/models/document/enums/work_order_state_enum_type_converter.h"
#include "pelmor_connection/models/document/submodels/document_model_delivery_address_type_converter.h"
#include "pelmor_connection/models/document/submodels/document_model_post_address_type_converter.h"
#include "pelmor_connection/models/document/submodels/document_model_service_employee_indexed_list_type_converter.h"

using namespace pelmor_connection;

namespace {

// Checks how the SQL column converters for the offline documents table turn stored column text
// back into app values. The document type column accepts only exact code letters or names and
// throws FormatException for anything else. The work-order state column never throws: every input
// that names no state, SQL NULL included, becomes nullopt. The address and service-employee
// columns parse JSON text. SQL NULL and the JSON literal null give an empty optional, text that is
// not JSON throws FormatException, and JSON of the wrong shape throws TypeError. Being constexpr,
// the converter objects are const, so every test reads the same instances.
constexpr DocumentRecordTypeDBConverter documentTypeColumn;
constexpr WorkOrderStateDBConverter workOrderStateColumn;
constexpr DocumentModelPostAddressConverter postAddressColumn;
constexpr DocumentModelDeliveryAddressConverter deliveryAddressColumn;
constexpr DocumentModelServiceEmployeeIndexedListTypeConverter serviceEmployeesColumn;

TEST(DocumentColumns, DocumentTypeTakesCodeLettersAndNames) {
  EXPECT_EQ(documentTypeColumn.fromSql("K"), DocumentType::serviceDocument);
  EXPECT_EQ(documentTypeColumn.fromSql("serviceDocument"), DocumentType::serviceDocument);
  EXPECT_EQ(documentTypeColumn.fromSql("E"), DocumentType::incomingInvoice);
  EXPECT_EQ(documentTypeColumn.fromSql("other"), DocumentType::other);
  // Matching is case-sensitive, and this column has no null fallback. Lowercase "k", "NULL" and a
  // capitalised name all throw, and so does the text "null", which this column does not treat as
  // absent.
  for (std::string_view stored : {"null", "", "X", "k", "NULL", "ServiceDocument"}) {
    EXPECT_THROW(documentTypeColumn.fromSql(stored), foundation::FormatException) << stored;
  }
}

TEST(DocumentColumns, WorkOrderStateGivesNullForWhatNamesNoState) {
  EXPECT_EQ(workOrderStateColumn.fromSql("ready"), WorkOrderState::ready);
  EXPECT_EQ(workOrderStateColumn.fromSql("notPrepared"), WorkOrderState::notPrepared);
  // Unlike the document type column, none of these throws. SQL NULL, the text "null", a wrong-case
  // name, a numeric text and an empty text all give nullopt.
  for (std::optional<std::string_view> stored :
       {std::optional<std::string_view>(), std::optional<std::string_view>("null"),
        std::optional<std::string_view>("NULL"), std::optional<std::string_view>("Ready"),
        std::optional<std::string_view>("3"), std::optional<std::string_view>("")}) {
    // value_or prints a marker for the SQL NULL case, so a failure for it can be told apart from
    // one for the empty text.
    EXPECT_EQ(workOrderStateColumn.fromSql(stored), std::nullopt) << stored.value_or("<SQL NULL>");
  }
}

TEST(DocumentColumns, AddressesReadTheirJsonText) {
  const auto post = postAddressColumn.fromSql(R"({"line1":"a"})");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->line1(), "a");
  // The JSON written back lists every post-address member in a fixed order, with null for each
  // member the stored text left out. A one-member record therefore reads back as a full record,
  // and no addressKey member appears in it.
  EXPECT_EQ(post->toJson(),
            nlohmann::ordered_json::parse(R"({"line1":"a","line2":null,"line3":null,"street":null,)"
                                          R"("zipCodeAndCity":null,"phone":null,"fax":null,"email":null,)"
                                          R"("mobilePhone":null,"privatePhone":null})"));
  const auto delivery = deliveryAddressColumn.fromSql(R"({"addressKey":"K1","street":"Weg 1"})");
  ASSERT_TRUE(delivery);
  EXPECT_EQ(delivery->addressKey(), "K1");
  EXPECT_EQ(delivery->street(), "Weg 1");

  // SQL NULL and the JSON literal null both mean no address and give an empty optional, not an
  // empty record.
  EXPECT_FALSE(postAddressColumn.fromSql(std::nullopt));
  EXPECT_FALSE(postAddressColumn.fromSql("null"));
  EXPECT_FALSE(deliveryAddressColumn.fromSql(std::nullopt));
  EXPECT_FALSE(deliveryAddressColumn.fromSql("null"));
}

TEST(DocumentColumns, AddressesRejectWhatIsNoRecordObject) {
  struct Case {
    const char* stored;
    bool format;  // no JSON at all (FormatException), else the wrong shape (TypeError)
  };
  // "NULL" fails because the JSON null literal is lowercase, and "{line1:a}" fails for its
  // unquoted names. An array, a string, a number, and an object whose line1 is a number all parse
  // as JSON but are no address record, so they raise TypeError instead.
  for (const auto& c : {Case{"", true}, Case{"NULL", true}, Case{"{line1:a}", true}, Case{"[]", false},
                        Case{"\"a\"", false}, Case{"5", false}, Case{R"({"line1":5})", false}}) {
    if (c.format) {
      EXPECT_THROW(postAddressColumn.fromSql(c.stored), foundation::FormatException) << c.stored;
      EXPECT_THROW(deliveryAddressColumn.fromSql(c.stored), foundation::FormatException) << c.stored;
    } else {
      EXPECT_THROW(postAddressColumn.fromSql(c.stored), foundation::TypeError) << c.stored;
      EXPECT_THROW(deliveryAddressColumn.fromSql(c.stored), foundation::TypeError) << c.stored;
    }
  }
}

TEST(DocumentColumns, ServiceEmployeesReadTheirJsonArray) {
  // An empty array gives a present but empty list, which stays distinct from the empty optional
  // that "null" and SQL NULL give.
  const auto none = serviceEmployeesColumn.fromSql("[]");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  EXPECT_FALSE(serviceEmployeesColumn.fromSql("null"));
  EXPECT_FALSE(serviceEmployeesColumn.fromSql(std::nullopt));

  // The first entry sets every employee member. The second has a null index and only a key, which
  // shows that index may be null and that employee members other than key may be left out.
  const auto two = serviceEmployeesColumn.fromSql(
      R"([{"index":"0","serviceEmployee":{"key":"E1","leader":true,"serviceRealizationState":"finished"}},)"
      R"({"index":null,"serviceEmployee":{"key":"E2"}}])");
  ASSERT_TRUE(two);
  ASSERT_EQ(two->size(), 2u);
  EXPECT_EQ((*two)[0].index(), "0");
  EXPECT_EQ((*two)[0].serviceEmployee().serviceRealizationState(), ServiceRealizationState::finished);
  EXPECT_EQ((*two)[1].index(), std::nullopt);
  EXPECT_EQ((*two)[1].serviceEmployee().key(), "E2");

  // Each element must be an object holding a serviceEmployee object. A missing or null
  // serviceEmployee, a bare object instead of an array, a non-object element and a null element
  // each throw TypeError.
  for (const char* stored : {R"([{"index":"0"}])", R"([{"serviceEmployee":null}])",
                             R"({"serviceEmployee":{}})", R"([{"serviceEmployee":{}},7])", R"([null])"}) {
    EXPECT_THROW(serviceEmployeesColumn.fromSql(stored), foundation::TypeError) << stored;
  }
  // A realization-state text that names no state throws ArgumentError. The three error kinds thus
  // separate text that is not JSON, JSON of the wrong shape, and an unknown enum text.
  EXPECT_THROW(serviceEmployeesColumn.fromSql(R"([{"serviceEmployee":{"serviceRealizationState":"done"}}])"),
               foundation::ArgumentError);
  for (const char* stored : {"", "NULL", "[{]"}) {
    EXPECT_THROW(serviceEmployeesColumn.fromSql(stored), foundation::FormatException) << stored;
  }
}

}  // namespace
