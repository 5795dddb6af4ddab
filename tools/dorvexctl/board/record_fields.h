#pragma once

// The fields of the three records in their stored order, named as in the records, for the
// document export and import, which both walk the same list.

namespace dorvex::ctl {

/// Calls the visitor once per field of a settings record, in stored order.
template <class Ini, class Visitor>
void VisitINIFields(Ini& ini, Visitor& v) {
  v.Text("SysopName", ini.SysopName);
  v.Text("BBSName", ini.BBSName);
  v.Text("Reserved", ini.Reserved);
  v.Text("SourcePath", ini.SourcePath);
  v.Text("TargetPath", ini.TargetPath);
  v.Text("ArchiveFile", ini.ArchiveFile);
  v.Text("ANSIScreen", ini.ANSIScreen);
  v.Text("ASCIIScreen", ini.ASCIIScreen);
  v.Text("GraphicScreen", ini.GraphicScreen);
  v.Number("Filler0", ini.Filler0);
  v.Number("ClrScrType", ini.ClrScrType);
  v.Number("PauseScrType", ini.PauseScrType);
  v.Bytes("Filler", ini.Filler);
}

/// Calls the visitor once per field of a swap entry, in stored order.
template <class Entry, class Visitor>
void VisitSwapFields(Entry& e, Visitor& v) {
  v.Text("TargetFile", e.TargetFile);
  v.Text("TargetFilePath", e.TargetFilePath);
  v.Number("HolidayFlag", e.HolidayFlag);
  v.Number("OnOffSwitch", e.OnOffSwitch);
  v.Number("SequenceType", e.SequenceType);
  v.Number("LastDone", e.LastDone);
  v.TextList("SwapList", e.SwapList);
  v.Bytes("Filler0", e.Filler0);
}

/// Calls the visitor once per field of a holiday record, in stored order.
template <class Holiday, class Visitor>
void VisitHolidayFields(Holiday& h, Visitor& v) {
  v.Text("HolidayName", h.HolidayName);
  v.Text("HolidayCode", h.HolidayCode);
  v.Bytes("Filler0", h.Filler0);
  v.Number("AuthorLock", h.AuthorLock);
  v.Number("OnOffSwitch", h.OnOffSwitch);
  v.Number("HolidayType", h.HolidayType);
  v.Number("HData1", h.HData1);
  v.Number("HData2", h.HData2);
  v.Number("HData3", h.HData3);
  v.Number("HData4", h.HData4);
  v.Bytes("Filler", h.Filler);
}

}  // namespace dorvex::ctl
