/*
 * Gives tests a drawing whose session finds the test standards, and lets them write more standards
 * as files, switch the drawing to them and read the outcome as short texts. Files go into a folder
 * that WriteFile puts at the front of the session's folder list, before a switch looks for them.
 * The helpers that name a standard, a format or a sheet turn several calls into one string, so
 * that a test compares a single value.
 */
#pragma once

#include <VYXIDftDrawingFormats.h>
#include <VYXIDftElementWithStandard.h>
#include <VYXIDftSheetFormat.h>
#include <VYXIDftStandardManager.h>
#include <VYXIDrwFormatManager.h>
#include <VYXIDrwStandard.h>
#include <VYXIStandardManager.h>
#include <VYXInit.h>
#include <VYXJovStandardSwitchToolbox.h>

#include "DrawingTest.h"
#include "Files.h"
#include "TestStandards.h"

/// An ISO drawing, in a session that also has the test standards.
class StandardsTest : public DrawingTest {
 protected:
  using Texts = std::vector<std::string>;

  // The base classes are built first, so the session already runs when its folder list is
  // extended. The test standards go to the end of that list, behind the folders already there.
  StandardsTest() { UseTestStandards(); }

  /// Writes "<type>/<name>.xml" into a folder of the test's own, which then comes first.
  void WriteFile(const std::string& type, const std::string& name, const std::string& content) {
    std::vector<std::string> folders = VYXStdServices::GetFolders();
    // Taking the folder out before putting it first keeps it in the list once, however many files
    // a test writes.
    std::erase(folders, TemporaryPath("standards"));
    folders.insert(folders.begin(), TemporaryPath("standards"));
    VYXStdServices::SetFolders(std::move(folders));

    // TemporaryPath makes only the test's root folder, so the levels below it are made here. A
    // second file of the same type finds them there and goes on.
    const std::string folder = TemporaryPath("standards/" + type);
    std::filesystem::create_directories(PathOf(folder));
    ::WriteFile(folder + "/" + name + ".xml", content);
  }
  // The standard's name is only in the name of the file; the element holds the parent, the version
  // and the body. They are put in as they are given, so a quote in the parent or markup in the
  // body must already be valid XML.
  void WriteStandard(const std::string& name, const std::string& parent, int version, const std::string& body = "") {
    WriteFile("drafting", name,
              VYXFormatText("<Standard Parent='%s' Version='%d'>%s</Standard>", parent, version, body));
  }

  HRESULT SwitchTo(const VYXUnicodeString& name) {
    return VYXJovStandardSwitchToolbox::ImportDftStandard(drawing_, name);
  }
  HRESULT Upgrade() { return VYXJovStandardSwitchToolbox::UpgradeDftStandard(drawing_); }
  /// Also to a lower version.
  HRESULT Force(const VYXUnicodeString& name) {
    // Goes to the container's manager directly, where SwitchTo and Upgrade go through the toolbox.
    return VYXIDftStandardManager_var(container_)->ImportStandardWithoutCheck(name.Wide().c_str(), 0);
  }

  /// A second drafting container in the document, not yet in use.
  VYXIContainer_var AddLayoutContainer(const VYXUnicodeString& identifier = "Layout") {
    VYXIContainer_var container;
    VYXCreateApplicativeContainer(container.Out(), document_, "VYX2DLCont", IID_VYXIContainer, "VYXFeatCont",
                                  identifier);
    VYXInit_var(container)->Init(1);
    return container;
  }

  // The call's result is dropped and the handle starts as null. NameStandard calls through the
  // handle at once, so it needs an element that has a standard.
  static VYXIDrwStandard_var StandardOf(const VYXIDftElementWithStandard_var& element) {
    VYXIDftStandard_var standard;
    element->GetElementStandard(standard.Out());
    return standard;
  }
  /// Such as "Older ISO 59": the name, the parent and the version.
  static std::string NameStandard(const VYXIDftElementWithStandard_var& element) {
    const VYXIDrwStandard_var standard = StandardOf(element);
    VYXWideText name, parent;
    standard->GetName(name.Out());
    standard->GetParentName(parent.Out());
    return VYXFormatText("%s %s %d", name.Text(), parent.Text(), standard->GetVersion());
  }
  static Texts ToTexts(const VYXListValVYXUnicodeString& list) {
    Texts texts;
    for (const VYXUnicodeString& text : list) texts.push_back(text.Utf8());
    return texts;
  }
  /// The keys of what the document embeds.
  Texts Entries() const {
    VYXListValVYXUnicodeString keys;
    VYXIStandardManager_var(document_)->ListEntries(keys);
    return ToTexts(keys);
  }

  /// Such as "A3 ISO 420x297": the name and the stored sizes.
  static std::string NameFormat(const VYXIDftFormat_var& format) {
    VYXUnicodeString name;
    double width = 0, height = 0;
    format->GetFormatName(name);
    format->GetFormatWidth(width);
    format->GetFormatHeight(height);
    // %g drops trailing zeros, so a width of 420.0 reads "420".
    return VYXFormatText("%s %gx%g", name, width, height);
  }
  Texts Formats() const {
    VYXListValVYXISpecObject_var formats;
    VYXIDftDrawingFormats_var(drawing_)->GetFormats(formats);
    Texts texts;
    for (const VYXISpecObject_var& format : formats) texts.push_back(NameFormat(format));
    return texts;
  }
  /// The drawing's format of that name, or null.
  VYXIDftFormat_var Listed(const VYXUnicodeString& name) const {
    VYXIDftFormat_var format;
    VYXIDrwFormatManager_var(drawing_)->FindFormatByName(name, IID_VYXIDftFormat, format.Out());
    return format;
  }
  VYXIDftFormat_var AddCustomFormat(const VYXUnicodeString& name, double width, double height) {
    VYXIDftCustomFormat_var format;
    VYXIDftDrawingFormats_var(drawing_)->CreateCustomFormat(name, format.Out());
    // The size is set while the handle still has the custom format's interface; the caller gets
    // the general one.
    format->SetCustomFormatSize(width, height);
    return format;
  }

  VYXIDftSheetFormat_var Paper() const { return sheet_; }
  static VYXIDftFormat_var OwnFormat(const VYXIDftSheetFormat_var& sheet) {
    VYXIDftFormat_var format;
    sheet->GetFormat(IID_VYXIDftFormat, format.Out());
    return format;
  }
  /// Such as "A3 ISO 297x420 portrait": what the sheet shows.
  static std::string Shown(const VYXIDftSheetFormat_var& sheet) {
    VYXUnicodeString name;
    double width = 0, height = 0;
    int orientation = 0;
    bool show = false;
    // The name comes from the format, but size and orientation come from the sheet. A portrait A3
    // therefore reads 297x420 here, while NameFormat gives the stored 420x297.
    OwnFormat(sheet)->GetFormatName(name);
    sheet->GetSize(width, height);
    sheet->GetOrientation(orientation);
    sheet->GetShow(show);
    // Any orientation other than portrait reads as landscape, and " hidden" is added only when the
    // sheet's format is not shown.
    return VYXFormatText("%s %gx%g %s%s", name, width, height,
                         orientation == VYXSheetPortrait ? "portrait" : "landscape", show ? "" : " hidden");
  }
};
