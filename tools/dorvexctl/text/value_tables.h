#pragma once

#include <string>

namespace dorvex::ctl {

// The tables of ClrScrType, ClrScrExtra, PauseScrType and of each holiday kind's HData fields,
// written from the tables the run and dorvexctl use, for the README (Markdown) and the man page
// (scdoc). A test holds both documents to these texts.

/// The four tables in Markdown.
std::string ValueTablesMarkdown();
/// The same tables in scdoc.
std::string ValueTablesScdoc();

}  // namespace dorvex::ctl
