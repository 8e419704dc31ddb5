// Opening a drawing costs as much as its file, whatever its texts hold.

#include <VYXDocumentServices.h>
#include <VYXIDrawing.h>

#include <filesystem>

#include "Bench.h"

namespace {

/// A drawing whose comment is so many MiB of one character, which a file escapes or not, opened.
void OpenText(benchmark::State& state, char character) {
  Workbench bench(state);
  const std::string comment(static_cast<std::size_t>(bench.Size()) << 20, character);
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "bench-text.drawing";
  const VYXIDrawing_var drawing = bench.NewDrawing();
  drawing->SetComment(comment);
  VYXDocumentServices::SaveAs(DocumentOf(drawing), path);
  VYXDocumentServices::Close(DocumentOf(drawing));
  for (auto _ : state) {
    VYXDocument_var document;
    const HRESULT opened = VYXDocumentServices::Open(path, document);

    const Untimed untimed(state);
    bench.Verify(SUCCEEDED(opened) && VYXDraftingSession::GetDrawing(document)->GetComment() == comment,
                 "the comment is wrong");
    VYXDocumentServices::Close(document);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(comment.size()));
  std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(OpenText, Letters, 'x')->Arg(1);
BENCHMARK_CAPTURE(OpenText, Backslashes, '\\')->Arg(1);

}  // namespace
