// The work-order form as the server sends it: print view, editable values and images.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/model_engine.h"
#include "wd_api_v1/deserialize.h"
#include "wd_api_v1/model/get_document_form_model.h"

using foundation::Json;
using foundation::toJsonText;
using namespace wd_api_v1;

namespace {

// Reads one model from text; value() makes a failed fromJson stop the test instead of returning an
// empty model.
template <class M>
M read(const std::string& text) {
  // Json::parse throws on malformed text, so a typo in a fixture string shows as an exception, not
  // a wrong value.
  return M::fromJson(Json::parse(text)).value();
}

// Every field of every class set, keys in field order, values as toJson writes them.
constexpr const char* kFullForm =
    R"({"documentNumber":"A000042",)"
    R"("printView":{"viewLeftMargin":10,"viewUnprintableLeftArea":2,"viewRightMargin":10,"viewUnprintableRightArea":3,)"
    R"("viewWidth":2100,"viewTopMargin":15,"viewUnprintableTopArea":4,"viewBottomMargin":15,)"
    R"("viewUnprintableBottomArea":5,"viewHeight":2970,)"
    R"("sections":[{"sectionType":"header","sectionAllocation":"allExceptFirstPages","rows":[)"
    R"({"rowHeight":40,"rowNumber":1,"rowOffset":0,"pageNumber":1,"fields":[)"
    R"({"fieldNumber":1,"fieldValue":"<b>Auftrag</b>","fieldHTML":true,"startPos":0,"endPos":800,)"
    R"("alignment":"center","fontSize":12,"fontBold":true,"fontName":"Arial","fontColor":16711680,)"
    R"("editable":true,"importable":false,"fieldID":"F1","checkbox":false,"line":false,"lineThickness":0,)"
    R"("lineStyle":"dashDotDot","lineOrientation":"vertical","linePosition":"bottom"},)"
    R"({"fieldNumber":2,"line":true,"lineThickness":2,"lineStyle":"solid","lineOrientation":"horizontal",)"
    R"("linePosition":"top"}]}]},)"
    R"({"sectionType":"footer","sectionAllocation":"alternativeHeader","rows":[]}]},)"
    R"("editableFieldsValues":[{"fieldID":"F1","fieldValue":"Filter","boolFieldValue":false,)"
    R"("valueType":"materialServiceObject"},{"fieldID":"F2","boolFieldValue":true,"valueType":"other"}],)"
    R"("images":[{"index":"0","image":{"encodedImage":"iVBORw0KGgo=","positionX":0.1,"positionY":0.25,)"
    R"("width":0.5,"height":1.0,"page":2}}]})";

// Round trip of a form with every field set: read it, check nested values and enums, write it back
// to the very same text, then check equality, hash and toString.
TEST(WorkOrderForm, FullFormReadsAndWritesTheSameText) {
  const auto form = read<GetDocumentFormModel>(kFullForm);
  // printView is optional, so it must be engaged before it is dereferenced.
  ASSERT_TRUE(form.printView);
  EXPECT_EQ(form.printView->viewUnprintableBottomArea, 5);
  // Two sections: a header with one row and a footer with no rows.
  ASSERT_EQ(form.printView->sections.size(), 2u);
  const auto& header = form.printView->sections[0];
  EXPECT_EQ(header.sectionType, GetDocumentFormModelPrintViewSectionsSectionTypeEnum::header);
  EXPECT_EQ(header.sectionAllocation,
            GetDocumentFormModelPrintViewSectionsSectionAllocationEnum::allExceptFirstPages);
  // at(0) throws on an empty rows list instead of reading past its end.
  ASSERT_EQ(header.rows.at(0).fields.size(), 2u);
  const auto& title = header.rows[0].fields[0];
  EXPECT_EQ(title.fieldHTML, true);
  EXPECT_EQ(title.alignment, GetDocumentFormModelPrintViewFieldsAlignmentEnum::center);
  EXPECT_EQ(title.fontColor, 16711680);
  EXPECT_EQ(title.lineStyle, GetDocumentFormModelPrintViewFieldsLineStyleEnum::dashDotDot);
  EXPECT_EQ(title.lineOrientation, GetDocumentFormModelPrintViewFieldsLineOrientationEnum::vertical);
  EXPECT_EQ(title.linePosition, GetDocumentFormModelPrintViewFieldsLinePositionEnum::bottom);
  EXPECT_EQ(form.printView->sections[1].sectionAllocation,
            GetDocumentFormModelPrintViewSectionsSectionAllocationEnum::alternativeHeader);
  EXPECT_EQ(form.editableFieldsValues.at(0).valueType,
            GetDocumentFormModelEditableFieldsValuesValueTypeEnum::materialServiceObject);
  EXPECT_EQ(form.images.at(0).image->page, 2);
  // Byte-exact: toJson writes keys in field order and keeps number forms, such as height 1.0, so
  // any change in field order or formatting breaks this comparison.
  EXPECT_EQ(toJsonText(form.toJson()), kFullForm);

  // A second, independent read, so equality and hash are checked between separate objects and not
  // an object with itself.
  const auto again = read<GetDocumentFormModel>(kFullForm);
  EXPECT_EQ(form, again);
  // Equal models must give equal hash codes.
  EXPECT_EQ(form.hashCode(), again.hashCode());
  // A copy changed deep inside, lineThickness of the second field from 2 to 3, must compare
  // unequal, so equality reaches into nested lists.
  auto changed = again;
  changed.printView->sections[0].rows[0].fields[1].lineThickness = 3;
  EXPECT_NE(form, changed);

  // toString nests as Class[field=value, ...]; doubles keep their decimal form, e.g. height=1.0.
  EXPECT_EQ(form.images[0].toString(),
            "GetDocumentFormModelImages[index=0, image=GetDocumentFormModelImage[encodedImage=iVBORw0KGgo=, "
            "positionX=0.1, positionY=0.25, width=0.5, height=1.0, page=2]]");
  // An absent optional prints as null; the other fields print in field order.
  EXPECT_EQ(form.editableFieldsValues[1].toString(),
            "GetDocumentFormModelEditableFieldsValues[fieldID=F2, fieldValue=null, boolFieldValue=true, "
            "valueType=other]");
}

// No field is required: absent objects stay absent, absent lists read as empty, and lists are
// written as [] even when empty.
TEST(WorkOrderForm, NothingIsRequiredAndListsAreAlwaysWritten) {
  const auto form = read<GetDocumentFormModel>(R"({"documentNumber":"A1"})");
  EXPECT_FALSE(form.printView);
  EXPECT_TRUE(form.editableFieldsValues.empty());
  EXPECT_TRUE(form.images.empty());
  // Absent printView is left out, but both empty lists are written.
  EXPECT_EQ(toJsonText(form.toJson()), R"({"documentNumber":"A1","editableFieldsValues":[],"images":[]})");

  // Pairs a type name with the text its empty model must write.
  struct Case {
    const char* type;
    const char* written;
  };
  for (const auto& c : {Case{"GetDocumentFormModel", R"({"editableFieldsValues":[],"images":[]})"},
                        Case{"GetDocumentFormModelPrintView", R"({"sections":[]})"},
                        Case{"GetDocumentFormModelPrintViewSections", R"({"rows":[]})"},
                        Case{"GetDocumentFormModelPrintViewRows", R"({"fields":[]})"},
                        Case{"GetDocumentFormModelPrintViewFields", "{}"},
                        Case{"GetDocumentFormModelEditableFieldsValues", "{}"},
                        Case{"GetDocumentFormModelImages", "{}"}, Case{"GetDocumentFormModelImage", "{}"}}) {
    // deserialize reads by type name; "{}" yields a model with every field absent.
    const std::any empty = deserialize("{}", c.type);
    ASSERT_TRUE(empty.has_value()) << c.type;
    // For these model types, null and a top-level array give an empty any instead of a model.
    EXPECT_FALSE(deserialize("null", c.type).has_value()) << c.type;
    // A one-element array is not unwrapped into a model either.
    EXPECT_FALSE(deserialize("[{}]", c.type).has_value()) << c.type;
    // Tries each concrete type by pointer any_cast; when none matches it returns null, which
    // writes as "null" and fails the comparison.
    const auto written = [&]() -> Json {
      if (auto m = std::any_cast<GetDocumentFormModel>(&empty)) return m->toJson();
      if (auto m = std::any_cast<GetDocumentFormModelPrintView>(&empty)) return m->toJson();
      if (auto m = std::any_cast<GetDocumentFormModelPrintViewSections>(&empty)) return m->toJson();
      if (auto m = std::any_cast<GetDocumentFormModelPrintViewRows>(&empty)) return m->toJson();
      if (auto m = std::any_cast<GetDocumentFormModelPrintViewFields>(&empty)) return m->toJson();
      if (auto m = std::any_cast<GetDocumentFormModelEditableFieldsValues>(&empty)) return m->toJson();
      if (auto m = std::any_cast<GetDocumentFormModelImages>(&empty)) return m->toJson();
      if (auto m = std::any_cast<GetDocumentFormModelImage>(&empty)) return m->toJson();
      return nullptr;
    }();
    // Classes holding lists write [] for them; the rest write "{}".
    EXPECT_EQ(toJsonText(written), c.written) << c.type;
  }
  // A fields model with everything absent hashes to 0.
  EXPECT_EQ(GetDocumentFormModelPrintViewFields{}.hashCode(), 0);

  // An images entry or an image missing its parts still reads and writes back what it has.
  const auto entry = read<GetDocumentFormModelImages>(R"({"index":"3"})");
  // An entry without an image reads with the image absent.
  EXPECT_FALSE(entry.image);
  // Only the present index is written back.
  EXPECT_EQ(toJsonText(entry.toJson()), R"({"index":"3"})");
  const auto partial = read<GetDocumentFormModelImages>(R"({"index":"3","image":{"page":1}})");
  // The nested image keeps just its page.
  EXPECT_EQ(toJsonText(partial.toJson()), R"({"index":"3","image":{"page":1}})");
  // Unlike the change body, an entry here has no default index.
  EXPECT_EQ(toJsonText(read<GetDocumentFormModelImages>(R"({"index":3,"image":"x"})").toJson()), "{}");
}

// An enum text that matches no constant exactly reads as absent while every other field of the
// object still reads.
TEST(WorkOrderForm, UnknownEnumTextsReadAsAbsentAndTheRestStillReads) {
  struct Case {
    const char* json;
    const char* written;
  };
  // Matching is case-sensitive: "Header" is not header; "lastPage" is no allocation constant; null
  // is absent.
  for (const auto& c : {
           Case{R"({"sectionType":"Header","rows":[{"rowNumber":1}]})",
                R"({"rows":[{"rowNumber":1,"fields":[]}]})"},
           Case{R"({"sectionType":"footer","sectionAllocation":"lastPage"})",
                R"({"sectionType":"footer","rows":[]})"},
           Case{R"({"sectionAllocation":"firstPages","sectionType":null})",
                R"({"sectionAllocation":"firstPages","rows":[]})"},
       }) {
    // Sections always write rows, and nested rows always write fields, even when empty.
    EXPECT_EQ(toJsonText(read<GetDocumentFormModelPrintViewSections>(c.json).toJson()), c.written) << c.json;
  }
  // The unknown texts here and the number 1 for linePosition are dropped; every other key is kept.
  for (const auto& c : {
           Case{R"({"fieldNumber":1,"alignment":"justify"})", R"({"fieldNumber":1})"},
           Case{R"({"alignment":"Left","fontName":"Arial"})", R"({"fontName":"Arial"})"},
           Case{R"({"lineStyle":"dotted","lineOrientation":"diagonal","linePosition":"middle","line":true})",
                R"({"line":true})"},
           Case{R"({"lineStyle":"dashDot","lineOrientation":"Vertical","linePosition":1})",
                R"({"lineStyle":"dashDot"})"},
       }) {
    EXPECT_EQ(toJsonText(read<GetDocumentFormModelPrintViewFields>(c.json).toJson()), c.written) << c.json;
  }
  // "TimeText" differs from a constant only in case and is still rejected.
  const auto value =
      read<GetDocumentFormModelEditableFieldsValues>(R"({"fieldID":"F","valueType":"TimeText"})");
  // The unknown valueType is absent, so it is left out when written.
  EXPECT_FALSE(value.valueType);
  EXPECT_EQ(toJsonText(value.toJson()), R"({"fieldID":"F"})");
}

// The value-type enum has 23 constants in a fixed order: other, then eleven material kinds, then
// the same eleven as time kinds.
TEST(WorkOrderForm, TwentyThreeValueTypesInOrder) {
  // Eleven kinds, each used with both prefixes.
  const std::vector<std::string> kinds = {"ArticleNumber", "Text",      "Amount",       "Unit",
                                          "StartDate",     "StartTime", "EndTime",      "BreakTime",
                                          "Realized",      "ToInvoice", "ServiceObject"};
  // 1 + 2 × 11 = 23 texts, e.g. "material" + "Amount" gives "materialAmount".
  std::vector<std::string> expected = {"other"};
  for (const char* prefix : {"material", "time"}) {
    for (const auto& kind : kinds) expected.push_back(prefix + kind);
  }
  ASSERT_EQ(expected.size(), 23u);

  using E = GetDocumentFormModelEditableFieldsValuesValueTypeEnum;
  // enumValues lists the constants in declaration order, which must match the expected texts index
  // by index.
  const auto constants = foundation::model::enumValues<E>();
  ASSERT_EQ(constants.size(), 23u);
  for (std::size_t i = 0; i < constants.size(); ++i) {
    // wireValue is the exact text used in JSON.
    EXPECT_EQ(foundation::model::wireValue(constants[i]), expected[i]) << i;
    // Each text reads to its constant, writes back unchanged and shows in toString with the other
    // fields as null.
    const auto read = GetDocumentFormModelEditableFieldsValues::fromJson(
        Json::parse(R"({"valueType":")" + expected[i] + "\"}"));
    EXPECT_EQ(read->valueType, constants[i]) << expected[i];
    EXPECT_EQ(read->toJson()["valueType"], expected[i]);
    EXPECT_EQ(read->toString(),
              "GetDocumentFormModelEditableFieldsValues[fieldID=null, fieldValue=null, boolFieldValue=null, "
              "valueType=" +
                  expected[i] + "]");
  }
  // other sits at 0 and the material kinds at 1 to 11, so materialServiceObject is 11 and
  // timeArticleNumber starts the time kinds at 12.
  EXPECT_EQ(constants[11], E::materialServiceObject);
  EXPECT_EQ(constants[12], E::timeArticleNumber);
  // The transformer's decode hands an enum value back unchanged.
  EXPECT_EQ(
      GetDocumentFormModelEditableFieldsValuesValueTypeEnumTypeTransformer::instance().decode(E::timeUnit),
      E::timeUnit);
}

// A value of the wrong JSON type reads as absent, and its key is then not written.
TEST(WorkOrderForm, ValuesOfTheWrongJsonTypeReadAsAbsent) {
  struct Case {
    const char* json;
    const char* written;
  };
  for (const auto& c : {
           // Strings "true" and "10" and the number 1 for a bool are dropped; 10.0 and 2.5 are not
           // whole numbers so they are dropped, while the negative integer -5 is kept; a number
           // for a text field and null are dropped, false is kept.
           Case{R"({"fieldHTML":"true","fontSize":"10","fontBold":1})", "{}"},
           Case{R"({"fontSize":10.0,"fieldNumber":2.5,"startPos":-5})", R"({"startPos":-5})"},
           Case{R"({"fieldValue":12,"fieldID":null,"checkbox":false})", R"({"checkbox":false})"},
       }) {
    EXPECT_EQ(toJsonText(read<GetDocumentFormModelPrintViewFields>(c.json).toJson()), c.written) << c.json;
  }

  // Every JSON number reads into a number field; integer fields take only whole numbers.
  struct ImageCase {
    const char* json;
    // The expected double, or nullopt when the value is dropped.
    std::optional<double> positionX;
    const char* written;
  };
  // positionX is a double: 0 and 1 widen and write as 0.0 and 1.0, 2.5e-1 writes as 0.25, a string
  // is dropped; page is an integer, so 1.0 is dropped.
  for (const auto& c : {
           ImageCase{R"({"positionX":0})", 0.0, R"({"positionX":0.0})"},
           ImageCase{R"({"positionX":0.0})", 0.0, R"({"positionX":0.0})"},
           ImageCase{R"({"positionX":1})", 1.0, R"({"positionX":1.0})"},
           ImageCase{R"({"positionX":2.5e-1})", 0.25, R"({"positionX":0.25})"},
           ImageCase{R"({"positionX":"0"})", std::nullopt, "{}"},
           ImageCase{R"({"page":1.0})", std::nullopt, "{}"},
       }) {
    const auto image = read<GetDocumentFormModelImage>(c.json);
    EXPECT_EQ(image.positionX, c.positionX) << c.json;
    EXPECT_EQ(toJsonText(image.toJson()), c.written) << c.json;
  }
  // 0 and 0.0 read to equal models, since both become the same double.
  EXPECT_EQ(read<GetDocumentFormModelImage>(R"({"positionX":0})"),
            read<GetDocumentFormModelImage>(R"({"positionX":0.0})"));
}

// Inside a model, list elements that are not objects are skipped, and a list key holding a
// non-array reads as an empty list.
TEST(WorkOrderForm, ListsSkipNonObjectsAndIgnoreNonArrays) {
  // The elements 2, null and "x" are skipped; the two objects keep their order.
  const auto row = read<GetDocumentFormModelPrintViewRows>(
      R"({"fields":[{"fieldNumber":1},2,{"fieldNumber":3},null,"x"]})");
  ASSERT_EQ(row.fields.size(), 2u);
  EXPECT_EQ(row.fields[0].fieldNumber, 1);
  EXPECT_EQ(row.fields[1].fieldNumber, 3);

  // An object in place of the rows array gives no rows, not a one-row list.
  EXPECT_TRUE(read<GetDocumentFormModelPrintViewSections>(R"({"rows":{"rowNumber":1}})").rows.empty());
  EXPECT_TRUE(read<GetDocumentFormModelPrintView>(R"({"sections":"header"})").sections.empty());
  // A null list reads as empty; the nested [] in images is not an object and is skipped.
  const auto form =
      read<GetDocumentFormModel>(R"({"editableFieldsValues":null,"images":[[],{"index":"1"}]})");
  EXPECT_TRUE(form.editableFieldsValues.empty());
  ASSERT_EQ(form.images.size(), 1u);
  EXPECT_EQ(form.images[0].index, "1");

  // A top-level List<...> type name yields an AnyList that keeps a slot for each element; the
  // non-object 1 stays as an empty any, unlike the skipping inside a model.
  const auto sections = std::any_cast<AnyList>(
      deserialize(R"([{"sectionType":"footer"},1])", "List<GetDocumentFormModelPrintViewSections>"));
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_FALSE(sections[1].has_value());
}

// Enums nested in this model are not in the registry, while the model itself is and reads the same
// as fromJson.
TEST(WorkOrderForm, TypeNameSwitchKnowsEveryClassButNoEnum) {
  for (const char* name : {"GetDocumentFormModelPrintViewSectionsSectionTypeEnum",
                           "GetDocumentFormModelPrintViewSectionsSectionAllocationEnum",
                           "GetDocumentFormModelPrintViewFieldsAlignmentEnum",
                           "GetDocumentFormModelPrintViewFieldsLineStyleEnum",
                           "GetDocumentFormModelPrintViewFieldsLineOrientationEnum",
                           "GetDocumentFormModelPrintViewFieldsLinePositionEnum",
                           "GetDocumentFormModelEditableFieldsValuesValueTypeEnum"}) {
    // find is used as a truth value here: null for each of these enum names.
    EXPECT_FALSE(typeRegistry().find(name)) << name;
  }
  // Reading through the type name gives a model equal to a direct fromJson read.
  const auto form = std::any_cast<GetDocumentFormModel>(deserialize(kFullForm, "GetDocumentFormModel"));
  EXPECT_EQ(form, read<GetDocumentFormModel>(kFullForm));
}

}  // namespace
