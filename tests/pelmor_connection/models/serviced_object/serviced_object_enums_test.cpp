// Serviced-object fields and types with their converters.

#include <gtest/gtest.h>

#include "pelmor_connection/models/serviced_object/enums/serviced_object_field_enum.h"
#include "pelmor_connection/models/serviced_object/enums/serviced_object_type_enum.h"

using namespace pelmor_connection;

namespace {

// The lookup is exact, as for projects. v1 nests entries under an element name
// (appointments.appointment.name, history.historyEntry.itemKey, employees.employee.employeeKey).
// v0 puts them one level up (appointments.name, history.articleName, employees.key). A path that
// mixes the depths, such as appointments.appointment.index or measurements.measurement.time,
// matches in neither version.
TEST(ServicedObjectFieldConverterTest, PathsLookUpExactlyPerVersion) {
  using F = ServicedObjectField;
  struct Case {
    const char* path;
    std::optional<F> v1;
    std::optional<F> v0;
  };
  // v0 renames several fields. discountDays gives quickPaymentDays and discountRate gives
  // quickPaymentDiscount. The *.name paths give the address keys. A few paths, such as
  // infoSet.field16 and measurementNames.name, are the same in both versions.
  const Case cases[] = {
      {"appointments.index", std::nullopt, F::eventIndex},
      {"appointments.appointment.index", std::nullopt, std::nullopt},
      {"appointments.appointment.name", F::eventName, std::nullopt},
      {"appointments.name", std::nullopt, F::eventName},
      {"recordType", std::nullopt, F::servicedObjectType},
      {"servicedObjectType", F::servicedObjectType, std::nullopt},
      {"discountDays", std::nullopt, F::quickPaymentDays},
      {"discountRate", std::nullopt, F::quickPaymentDiscount},
      {"regard", std::nullopt, F::subject},
      {"deliveryAddress.addressKey", F::deliveryAddressKey, std::nullopt},
      {"deliveryAddress.name", std::nullopt, F::deliveryAddressKey},
      {"billingAddress.name", std::nullopt, F::billingAddressKey},
      {"billingAddress.title", std::nullopt, std::nullopt},
      {"infoSet.field16", F::infoSetField16, F::infoSetField16},
      {"measurements.time", std::nullopt, F::measurementsTime},
      {"measurements.measurement.time", std::nullopt, std::nullopt},
      {"measurements.measurement.value20", F::measurementsValue20, std::nullopt},
      {"measurements.value0", std::nullopt, F::measurementsValue0},
      {"measurementNames.name", F::measurementNamesName, F::measurementNamesName},
      {"history.historyEntry.itemKey", F::historyEntryItemKey, std::nullopt},
      {"history.articleName", std::nullopt, F::historyEntryItemKey},
      {"history.documentNumber", std::nullopt, F::historyDocumentNumber},
      {"employees.employee.employeeKey", F::employeeKey, std::nullopt},
      {"employees.key", std::nullopt, F::employeeKey},
      {"additionalAddresses.additionalAddress.addressKey", F::additionalAddressKey, std::nullopt},
      {"additionalAddresses.name", std::nullopt, F::additionalAddressKey},
      {"Key", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  // Each expectation prints the path so a failing row can be found.
  for (const auto& c : cases) {
    EXPECT_EQ(ServicedObjectFieldConverter::getFieldV1(c.path), c.v1) << c.path;
    EXPECT_EQ(ServicedObjectFieldConverter::getFieldV0(c.path), c.v0) << c.path;
  }
  // The three v0-only fields are never the answer of a v1 lookup.
  for (const auto& [path, field] : ServicedObjectFieldConverter::_apiV1enumsMap()) {
    // The scan covers the values of the whole v1 map, not only the table rows.
    EXPECT_NE(field, F::eventIndex) << path;
    EXPECT_NE(field, F::measurementsTime) << path;
    EXPECT_NE(field, F::historyDocumentNumber) << path;
  }
  // The enum holds 117 values. The count must change whenever a field is added or removed.
  EXPECT_EQ(foundation::model::enumValues<F>().size(), 117u);
  EXPECT_EQ(foundation::model::enumText(F::eventIndex), "ServicedObjectField.eventIndex");
}

// getServicedObjectsType accepts the camel-case names. The two template types are also accepted
// with exactly one space ("object template"). Capitalisation, a double space, an underscore, the
// text "null" and the empty string all give nullopt.
TEST(ServiceRecordTypeConverterTest, NamesAndSpacedTemplateForms) {
  using T = ServicedObjectsType;
  const std::pair<const char*, std::optional<T>> cases[] = {
      {"object", T::object},
      {"objectTemplate", T::objectTemplate},
      {"object template", T::objectTemplate},
      {"contract", T::contract},
      {"contractTemplate", T::contractTemplate},
      {"contract template", T::contractTemplate},
      {"null", std::nullopt},
      {"", std::nullopt},
      {"Object", std::nullopt},
      {"Contract template", std::nullopt},
      {"object  template", std::nullopt},
      {"contract_template", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ServiceRecordTypeConverter::getServicedObjectsType(text), expected) << text;
  }
  // A missing input passes through as nullopt.
  EXPECT_EQ(ServiceRecordTypeConverter::getServicedObjectsType(std::nullopt), std::nullopt);

  // Every type is written by its name, never in the spaced form, and reads back.
  for (const auto type : foundation::model::enumValues<T>()) {
    const std::string text = ServiceRecordTypeConverter::getString(type);
    EXPECT_EQ(text.find(' '), std::string::npos) << text;
    // Reading back each written text must give the same type, so the writer and the reader stay in
    // step for every value.
    EXPECT_EQ(ServiceRecordTypeConverter::getServicedObjectsType(text), type) << text;
  }
  EXPECT_EQ(ServiceRecordTypeConverter::getString(T::objectTemplate), "objectTemplate");
  EXPECT_EQ(ServiceRecordTypeConverter::getString(std::optional<T>(T::contractTemplate)), "contractTemplate");
  // The optional overload returns nullopt for a missing type instead of throwing.
  EXPECT_EQ(ServiceRecordTypeConverter::getString(std::optional<T>()), std::nullopt);
  EXPECT_EQ(foundation::model::enumText(T::contractTemplate), "ServicedObjectsType.contractTemplate");
}

}  // namespace
