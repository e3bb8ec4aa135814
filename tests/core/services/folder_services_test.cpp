/*
 * Checks deletion, copying, listing and mask matching on real files, with each test building its
 * own tree in a scratch folder. The two listing functions differ in their contract:
 * BuscarArchivosEnCarpeta returns a new list of either files or folders, while
 * FindFilesAndFoldersAll appends to the caller's list and lets attribute bits admit further kinds
 * of entry.
 */
#include "core/services/folder_services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/platform/file_system.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace folder_services_test {

namespace stdfs = std::filesystem;
using prueba::CarpetasDePrueba;

TEST(DirectoryIsEmpty, FreshFolderOnlyWhenNothingIsInIt) {
  CarpetasDePrueba c;
  stdfs::create_directories(c.Ruta("vacia"));
  EXPECT_TRUE(DirectoryIsEmpty(c.Ruta("vacia")));
  c.Escribir("llena/a.txt", "x");
  EXPECT_FALSE(DirectoryIsEmpty(c.Ruta("llena")));
}

TEST(DelFilesInDir, DeletesRecursivelyAndRemovesTheFolder) {
  CarpetasDePrueba c;
  c.Escribir("t/a.txt", "1");
  c.Escribir("t/.oculto", "2");
  c.Escribir("t/sub/b.txt", "3");
  c.Escribir("t/sub/sub2/c.txt", "4");
  EXPECT_TRUE(DelFilesInDir(c.Ruta("t")));
  EXPECT_FALSE(stdfs::exists(c.Ruta("t")));
}

TEST(DelFilesInDir, NeverFollowsALinkOutOfTheFolder) {
  CarpetasDePrueba c;
  const std::string fuera = c.Escribir("fuera/valioso.txt", "tesis");
  c.Escribir("fuera/sub/otro.txt", "datos");
  c.Escribir("t/a.txt", "1");
  // One link leads to a folder and one to a file. Deleting must remove the links themselves and
  // leave their targets alone.
  stdfs::create_directory_symlink(c.Ruta("fuera"), c.Ruta("t/enlace"));
  stdfs::create_symlink(fuera, c.Ruta("t/enlace_archivo"));
  EXPECT_TRUE(DelFilesInDir(c.Ruta("t")));
  // symlink_status does not follow links, so even a dangling link left under this name would be
  // noticed.
  EXPECT_FALSE(stdfs::exists(stdfs::symlink_status(c.Ruta("t"))));
  EXPECT_EQ(CarpetasDePrueba::Leer(fuera), "tesis");
  EXPECT_TRUE(stdfs::exists(c.Ruta("fuera/sub/otro.txt")));
}

TEST(DelFilesInDir, AnUndeletableFileStaysAndTheFolderIsKept) {
  CarpetasDePrueba c;
  c.Escribir("t/a.txt", "1");
  const std::string fijo = c.Escribir("t/sub/fijo.txt", "2");
  // A folder without write permission keeps its files from anyone but root; as root
  // the immutable attribute does the same where the file system has it.
  const bool root = ::geteuid() == 0;
  if (root) {
    if (std::system(("chattr +i '" + fijo + "' 2>/dev/null").c_str()) != 0)
      GTEST_SKIP() << "no way to make a file undeletable here";
  } else {
    // Removing a file takes write permission on its folder, not on the file. Read and execute
    // stay, so the folder can still be listed and entered.
    stdfs::permissions(c.Ruta("t/sub"), stdfs::perms::owner_read | stdfs::perms::owner_exec);
  }
  EXPECT_FALSE(DelFilesInDir(c.Ruta("t")));
  EXPECT_TRUE(stdfs::exists(fijo));
  // One failure does not stop the rest: the result is false, yet a.txt is gone.
  EXPECT_FALSE(stdfs::exists(c.Ruta("t/a.txt")));
  // The protection is lifted again so that the scratch folder can be removed afterwards.
  if (root)
    std::system(("chattr -i '" + fijo + "'").c_str());
  else
    stdfs::permissions(c.Ruta("t/sub"), stdfs::perms::owner_all);
}

TEST(copiarDirectorio, CopiesOnlyVisibleFilesAndKeepsExistingOnes) {
  CarpetasDePrueba c;
  c.Escribir("origen/a.txt", "nuevo");
  c.Escribir("origen/b.txt", "b");
  c.Escribir("origen/.oculto", "h");
  c.Escribir("origen/sub/c.txt", "c");
  c.Escribir("destino/a.txt", "propio");
  copiarDirectorio(c.Ruta("origen"), c.Ruta("destino"));
  EXPECT_EQ(CarpetasDePrueba::Leer(c.Ruta("destino/a.txt")), "propio");
  EXPECT_EQ(CarpetasDePrueba::Leer(c.Ruta("destino/b.txt")), "b");
  EXPECT_FALSE(stdfs::exists(c.Ruta("destino/.oculto")));
  // The copy goes one level deep, so sub is left out together with its c.txt.
  EXPECT_FALSE(stdfs::exists(c.Ruta("destino/sub")));
}

// A tree with one entry for each rule: visible files with two extensions, a hidden file, a file
// one level down that no listing may show, and a folder that matches "*.txt".
class Listados : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Escribir("d/uno.txt", "");
    c.Escribir("d/dos.csv", "");
    c.Escribir("d/.oculto.txt", "");
    c.Escribir("d/sub/tres.txt", "");
    stdfs::create_directories(c.Ruta("d/otra.txt"));  // a folder whose name looks like a file
  }
  CarpetasDePrueba c;
};

TEST_F(Listados, BuscarArchivosEnCarpetaListsFilesOrFolders) {
  using V = std::vector<std::string>;
  // Hidden files are listed, but the folder otra.txt is not, although its name matches.
  EXPECT_EQ(BuscarArchivosEnCarpeta(c.Ruta("d"), "*.txt", false, false, false),
            (V{".oculto.txt", "uno.txt"}));
  // With the last flag set, folders are returned in place of files.
  EXPECT_EQ(BuscarArchivosEnCarpeta(c.Ruta("d"), "*", false, false, true), (V{"otra.txt", "sub"}));
  EXPECT_EQ(BuscarArchivosEnCarpeta(c.Ruta("d"), "  ", false, false, false),
            (V{".oculto.txt", "dos.csv", "uno.txt"}));  // a blank mask means every name
  // "*.*" also takes "sub", which has no dot.
  EXPECT_EQ(BuscarArchivosEnCarpeta(c.Ruta("d"), "*.*", true, true, true), (V{"otra.txt", "sub"}));
  EXPECT_TRUE(BuscarArchivosEnCarpeta(c.Ruta("no-existe"), "*", false, false, false).empty());
}

TEST_F(Listados, FindFilesAndFoldersAllAppendsUnderTheAttributeRules) {
  using V = std::vector<std::string>;
  V lista{"previo"};
  // The mask is the last part of the path. With faArchive alone, the hidden file and the folder
  // otra.txt are both left out, and what the list held before stays in front.
  FindFilesAndFoldersAll(c.Ruta("d/*.txt"), faArchive, lista);
  EXPECT_EQ(lista, (V{"previo", "uno.txt"}));

  lista.clear();
  // faDirectory adds folders to the files and does not restrict the list to them. "." and ".."
  // count as folders and match "*", so callers have to skip them.
  FindFilesAndFoldersAll(c.Ruta("d/*"), faDirectory, lista);
  EXPECT_EQ(lista, (V{".", "..", "dos.csv", "otra.txt", "sub", "uno.txt"}));

  lista.clear();
  // faHidden lets .oculto.txt in; "." and ".." are gone only because they do not match "*.txt".
  FindFilesAndFoldersAll(c.Ruta("d/*.txt"), faDirectory | faHidden, lista);
  EXPECT_EQ(lista, (V{".oculto.txt", "otra.txt", "uno.txt"}));

  lista.clear();
  FindFilesAndFoldersAll(c.Ruta("d/*.xls"), faAnyFile, lista);
  EXPECT_TRUE(lista.empty());
}

TEST(CoincideConMascara, WildcardsMatchLikeTheFileDialogs) {
  struct Caso {
    const char* nombre;
    const char* mascara;
    bool coincide;
  };
  // The mask must cover the whole name and "?" takes exactly one character, so "a?" does not match
  // "abc". "*" matches even an empty name.
  const Caso casos[] = {
      {"a.txt", "*.txt", true}, {"a.txt", "*.csv", false},  {"abc", "a?c", true},
      {"abc", "a?", false},     {"sin_punto", "*.*", true}, {"x.tar.gz", "*.gz", true},
      {"", "*", true}};
  for (const Caso& k : casos)
    EXPECT_EQ(CoincideConMascara(k.nombre, k.mascara), k.coincide) << k.nombre << " " << k.mascara;
}

}  // namespace folder_services_test
}  // namespace corvana
