// Drawings that earlier releases saved open today, as they were saved.

#include <VYXDocumentServices.h>

#include <regex>

#include "Files.h"
#include "Inspection.h"
#include "SessionTest.h"

namespace {

namespace fs = std::filesystem;

using StoredFiles = SessionTest;

TEST_F(StoredFiles, OpenAsTheyWereSaved) {
  int opened = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(VYX_TEST_DATA "/drawings"))) {
    const std::string path = Utf8(entry.path());
    VYXDocument_var document;
    ASSERT_EQ(VYXDocumentServices::Open(path, document), S_OK) << path;
    const VYXIDrawing_var drawing = VYXDraftingSession::GetDrawing(document);
    ASSERT_TRUE(drawing) << path;
    ExpectSoundModel(drawing);
    // Only the project flags are not part of the model.
    const std::string model = VYXDocumentServices::Describe(document);
    EXPECT_TRUE(model == std::regex_replace(ReadFile(path), std::regex("<flag [^\n]*\n"), "")) << path;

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

}  // namespace
