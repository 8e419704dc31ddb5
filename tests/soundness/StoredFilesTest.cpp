// Drawings that earlier releases saved open today, as they were saved.

#include <VYXDocumentServices.h>

#include <ranges>

#include "Files.h"
#include "Inspection.h"
#include "SessionTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

using StoredFiles = SessionTest;

/// What the temporary container held is the session's own, and is gone once the drawing is open.
std::string WithoutTemporaryContent(std::string content) {
  const std::size_t start = content.find('\n', content.find("type=\"VYXGEO3D\""));
  if (start != std::string::npos) content.erase(start + 1, content.find("</container>", start) - start - 1);
  return content;
}

TEST_F(StoredFiles, OpenAsTheyWereSaved) {
  int opened = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(VYX_TEST_DATA "/drawings"))) {
    const std::string path = Utf8(entry.path());
    VYXDocument_var document;
    ASSERT_EQ(VYXDocumentServices::Open(path, document), S_OK) << path;
    const VYXIDrawing_var drawing = VYXDraftingSession::GetDrawing(document);
    ASSERT_TRUE(drawing) << path;
    ExpectSoundModel(drawing);
    const std::string model = VYXDocumentServices::Describe(document);
    EXPECT_TRUE(model == WithoutFlags(ReadFile(path))) << path;

    const std::string saved = TemporaryPath("saved.drawing");
    ASSERT_EQ(VYXDocumentServices::SaveAs(document, saved), S_OK);
    EXPECT_EQ(VYXDocumentServices::Close(document), S_OK);
    ASSERT_EQ(VYXDocumentServices::Open(saved, document), S_OK);
    EXPECT_TRUE(VYXDocumentServices::Describe(document) == model) << path;
    EXPECT_EQ(VYXDocumentServices::Close(document), S_OK);
    ++opened;
  }
  EXPECT_EQ(opened, 4);
}

TEST_F(StoredFiles, ThoseOfAnEarlierBuildOpenToTheModelThatItSaved) {
  int opened = 0, reported = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(VYX_TEST_EARLIER_DRAWINGS))) {
    const std::string path = Utf8(entry.path());
    const std::string content = ReadFile(path);
    VYXDocument_var document;
    // Two were saved by tests of a feature type of their own.
    if (content.find(" type=\"Node\"") != std::string::npos) {
      EXPECT_EQ(VYXDocumentServices::Open(path, document), E_FAIL) << path;
      ExpectCheckAmongOthers("no catalog has the feature type \"Node\"");
      continue;
    }
    ASSERT_EQ(VYXDocumentServices::Open(path, document), S_OK) << path;
    // Some were saved by tests that damage a drawing on purpose, and its library reports that when it meets it.
    if (!TakeLog().empty()) ++reported;
    const std::string model = VYXDocumentServices::Describe(document);
    // One was saved with a sheet that had lost its format, and its library gives it one again when it opens.
    const bool repaired = entry.path().filename() == "17875-1.drawing";
    EXPECT_EQ(model == WithoutTemporaryContent(WithoutFlags(content)), !repaired) << path;

    const std::string saved = TemporaryPath("saved.drawing");
    ASSERT_EQ(VYXDocumentServices::SaveAs(document, saved), S_OK) << path;
    EXPECT_EQ(VYXDocumentServices::Close(document), S_OK);
    ASSERT_EQ(VYXDocumentServices::Open(saved, document), S_OK) << path;
    EXPECT_TRUE(VYXDocumentServices::Describe(document) == model) << path;
    EXPECT_TRUE(WithoutFlags(ReadFile(saved)) == model) << path;
    EXPECT_EQ(VYXDocumentServices::Close(document), S_OK);
    ++opened;
  }
  EXPECT_EQ(opened, 290);
  EXPECT_EQ(reported, 6);
}

}  // namespace
