// Reading the text files that describe microarray slides into a new table: the array list
// of spots (".GAL") and the spot data of the multi-experiment viewer (".MEV").
#pragma once

#include <string>

namespace corvana {

class TGrilla;

// Each fills the table (a new empty one) from the file: the header line's fields label the
// columns, every later line is a row, one cell per tab-separated field (an empty field an
// empty cell, fields beyond the header's dropped). A file that cannot be read, or lacks its
// header, leaves the table empty and says that the table could not be opened.
//
// GAL: the names line is the first after the "BlockCount" record that begins with "Block";
// double quotes around a field are dropped. Every column gets 0 decimals, and columns 2 and
// 3 the labels "SR" and "SC".
void LeerArchivosGAL(const std::string& FileName, TGrilla& grilla);
// MEV: leading comment lines ("#") and empty lines are skipped; columns 1 to 7 get 0
// decimals and every later column is hidden.
void LeerArchivosMEV(const std::string& FileName, TGrilla& grilla);

}  // namespace corvana
