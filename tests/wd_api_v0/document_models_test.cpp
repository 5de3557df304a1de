// The v0 document models: list wrappers, the document with its service employees, external documents.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/errors.h"
#include "support/api_testing.h"
#include "support/time_zone.h"
#include "wd_api_v0/model/attachment_list_model.h"
#include "wd_api_v0/model/document_list_model.h"
#include "wd_api_v0/model/document_list_model_v2.h"
#include "wd_api_v0/model/document_model.h"
#include "wd_api_v0/model/external_document_list_model.h"
#include "wd_api_v0/model/patch_document_model.h"
#include "wd_api_v0/model/post_external_document_response.h"

using foundation::DateTime;
using foundation::Json;
using test_support::readModel;
using test_support::writtenJson;
using namespace wd_api_v0;

namespace {

// An absent `documents` member reads as an empty list, and `totalCount` is kept as 3.
TEST(V0DocumentModels, DocumentPages) {
  const auto empty = readModel<DocumentListModelV2>(R"({"documents":[],"count":0,"totalCount":0})");
  EXPECT_TRUE(empty.documents.empty());
  EXPECT_EQ(writtenJson(empty), R"({"documents":[],"count":0,"totalCount":0})");
  EXPECT_EQ(readModel<DocumentListModelV2>(R"({"count":0,"totalCount":3})").toString(),
            "DocumentListModelV2[documents=[], count=0, totalCount=3]");

  // The string "x" is skipped, so the two documents end up at indexes 0 and 1.
  const auto page = readModel<DocumentListModelV2>(
      R"({"documents":[{"key":"D1"},"x",{"key":"D2"}],"count":2,"totalCount":9})");
  ASSERT_EQ(page.documents.size(), 2u);
  EXPECT_EQ(page.documents[1].key, "D2");

  // `count` must be a JSON integer. The values 1.0, "1", null, and an absent member all raise
  // `MissingValueError`.
  for (const char* text :
       {R"({"documents":[],"count":0})", R"({"documents":[],"count":1.0,"totalCount":1})",
        R"({"documents":[],"count":"1","totalCount":1})", R"({"count":null,"totalCount":1})"}) {
    EXPECT_THROW(DocumentListModelV2::fromJson(Json::parse(text)), foundation::MissingValueError) << text;
  }
  // A non-array `attachments` (here the number 5) reads as an empty list and is written as [].
  EXPECT_EQ(writtenJson(readModel<AttachmentListModel>(R"({"attachments":5,"count":0,"totalCount":0})")),
            R"({"attachments":[],"count":0,"totalCount":0})");
}

TEST(V0DocumentModels, DocumentMembers) {
  // `externalState` given as the text "3" stays unset, while `total` "12.50" becomes 12.5.
  // `register` is a C++ keyword, hence the member `register_`. The written order follows the
  // model, not the input.
  const auto document = readModel<DocumentModel>(
      R"({"note":"n","externalState":"3","total":"12.50","register":"R","key":"K","alreadyPaid":4,)"
      R"("serviceEmployees":[{"key":"E1","leader":true,"realizationState":2}]})");
  EXPECT_FALSE(document.externalState);
  EXPECT_EQ(document.total, foundation::ParsedNumber(12.5));
  EXPECT_EQ(document.register_, "R");
  EXPECT_EQ(document.serviceEmployees.at(0).toString(),
            "DocumentModelServiceEmployees[key=E1, leader=true, realizationState=2]");
  EXPECT_EQ(writtenJson(document),
            R"({"key":"K","register":"R","total":12.5,"alreadyPaid":4,"note":"n",)"
            R"("serviceEmployees":[{"key":"E1","leader":true,"realizationState":2}]})");

  // The number 7 is accepted for `externalState`. `serviceEmployees` is always written, even when
  // it is empty.
  const auto bare = readModel<DocumentModel>(R"({"externalState":7})");
  EXPECT_EQ(bare.externalState, 7);
  EXPECT_TRUE(bare.serviceEmployees.empty());
  EXPECT_EQ(writtenJson(bare), R"({"externalState":7,"serviceEmployees":[]})");
  EXPECT_EQ(PatchDocumentModel{.externalState = 3}.toString(), "PatchDocumentModel[externalState=3]");
}

TEST(V0DocumentModels, DateTimeNamedMembersTravelAsDates) {
  // The same checks are repeated in each test time zone, so the dates must come out the same
  // whatever the process zone is.
  for (const char* zone : test_support::kTestTimeZones) {
    test_support::ScopedTimeZone tz(zone);
    const auto document =
        readModel<DocumentModel>(R"({"lastChangeDate":"2024-05-02T10:15:00Z","serviceDateTime":0})");
    EXPECT_EQ(document.lastChangeDate, DateTime::utc(2024, 5, 2, 10, 15));
    EXPECT_EQ(writtenJson(document),
              R"({"serviceDateTime":"1970-01-01","lastChangeDate":"2024-05-02","serviceEmployees":[]})")
        << zone;
    // 23:30 at -02:00 is 01:30 UTC on the next day, and the written date "2024-05-03" shows the
    // date is taken in UTC.
    const auto file =
        readModel<ExternalDocumentsModel>(R"({"lastChangeDateTime":"2024-05-02T23:30:00-02:00"})");
    EXPECT_EQ(writtenJson(file), R"({"lastChangeDateTime":"2024-05-03"})") << zone;
  }
}

TEST(V0DocumentModels, NestedListForms) {
  // The entry 5 is dropped, while `{"value":null}` stays as an entry with no value and is written
  // as {}. The nested document still writes its empty `serviceEmployees`.
  const auto documents =
      readModel<DocumentListModel>(R"({"list":[{"value":{"document":{"key":"D1"}}},5,{"value":null}]})");
  ASSERT_EQ(documents.list.size(), 2u);
  EXPECT_EQ(documents.list[0].value->document->key, "D1");
  EXPECT_FALSE(documents.list[1].value);
  EXPECT_EQ(writtenJson(documents),
            R"({"list":[{"value":{"document":{"key":"D1","serviceEmployees":[]}}},{}]})");
  EXPECT_EQ(writtenJson(readModel<DocumentListModel>("{}")), R"({"list":[]})");

  const auto files =
      readModel<ExternalDocumentListModel>(R"({"list":[{"externalDocument":{"fileName":"a.pdf"}}]})");
  EXPECT_EQ(files.list.at(0).externalDocument->fileName, "a.pdf");
}

TEST(V0DocumentModels, UploadAnswerNeedsItsFile) {
  const auto answer = readModel<PostExternalDocumentResponse>(
      R"({"file":{"size":12,"originalname":"a.pdf"},"description":"Scan"})");
  // The written order puts `description` before `file`, and `originalname` before `size`, whatever
  // the input order was.
  EXPECT_EQ(writtenJson(answer), R"({"description":"Scan","file":{"originalname":"a.pdf","size":12}})");
  // `file` is required, and so is a numeric `size` inside it. The size given as the text "12"
  // counts as missing.
  for (const char* text :
       {R"({"description":"Scan"})", R"({"description":"Scan","file":{"originalname":"a.pdf"}})",
        R"({"description":"Scan","file":{"originalname":"a.pdf","size":"12"}})"}) {
    EXPECT_THROW(PostExternalDocumentResponse::fromJson(Json::parse(text)), foundation::MissingValueError)
        << text;
  }
}

}  // namespace
