// The desktop files that registering a file type reads before it writes them again, on
// damaged copies: the program's type package, its desktop entry and the user's list of
// default programs. Whatever they held, the type ends up registered and the user's other
// defaults stay.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QtGlobal>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "core/platform/file_associations.h"
#include "core/services/text_helpers.h"
#include "tests/fuzz/variant_runner.h"
#include "tests/support/scratch_environment.h"

namespace corvana {
namespace file_associations_fuzz_test {

namespace stdfs = std::filesystem;
using prueba::CarpetasDePrueba;

// The files as the registration of two types leaves them, and a list with the user's own
// defaults around the program's.
const std::string kPaquete =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "    <mime-type type=\"application/x-corvana-cdb\">\n"
    "        <glob pattern=\"*.cdb\" weight=\"60\"/>\n"
    "        <glob pattern=\"*.CDB\" weight=\"60\"/>\n"
    "    </mime-type>\n"
    "    <mime-type type=\"text/x-r\">\n"
    "        <glob pattern=\"*.r\" weight=\"60\"/>\n"
    "    </mime-type>\n"
    "</mime-info>\n";
const std::string kEntrada =
    "[Desktop Entry]\nType=Application\nName=Corvana\nExec=\"/opt/corvana/corvana\" %f\n"
    "MimeType=application/x-corvana-cdb;text/x-r;\nNoDisplay=true\n";
const std::string kPredeterminados =
    "[Added Associations]\ntext/x-r=editor.desktop;\n\n[Default Applications]\n"
    "image/png=visor.desktop;\napplication/x-corvana-cdb2=otro.desktop;\n"
    "text/x-r=corvana.desktop;\n\n[Removed Associations]\ntext/csv=hoja.desktop;\n";

class AsociacionesBajoFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each variant writes its files atomically, each to the disk: in memory when the system
    // offers a folder there, so that thousands of them take seconds.
    if (stdfs::is_directory("/dev/shm"))
      memoria_ = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/corvana-fuzz-XXXXXX"));
    raiz_ = memoria_ && memoria_->isValid() ? memoria_->path().toStdString() + "/" : c.Raiz();
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "PATH"}) anteriores_[v] = qgetenv(v);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Ruta("datos")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Ruta("config")));
    // Without the desktop's tools: rebuilding their caches thousands of times proves nothing.
    qputenv("PATH", QByteArray::fromStdString(c.Ruta("sin-herramientas")));
  }
  void TearDown() override {
    for (const auto& [v, valor] : anteriores_) qputenv(v.c_str(), valor);
  }

  // Registers "cdb2" over the damaged file (the other two as the program left them) and
  // says what went wrong.
  std::string Registrar(const std::string& relativa, const std::string& bytes) {
    stdfs::remove_all(Ruta("datos"));
    stdfs::remove_all(Ruta("config"));
    Escribir("datos/mime/packages/corvana.xml", kPaquete);
    Escribir("datos/applications/corvana.desktop", kEntrada);
    Escribir("config/mimeapps.list", kPredeterminados);
    const std::string antes = CarpetasDePrueba::Leer(Escribir(relativa, bytes));
    const std::string previo = relativa == "config/mimeapps.list" ? antes : kPredeterminados;
    return prueba::SoloErroresClaros([&] {
      RegistrarExtension("cdb2", "", false);
      const std::string paquete = CarpetasDePrueba::Leer(Ruta("datos/mime/packages/corvana.xml"));
      const std::size_t tipo = paquete.find("<mime-type type=\"application/x-corvana-cdb2\">");
      if (tipo == std::string::npos ||
          paquete.find("<glob pattern=\"*.cdb2\" weight=\"60\"/>", tipo) == std::string::npos)
        return "the package lacks the type:\n" + paquete;
      const std::string entrada =
          CarpetasDePrueba::Leer(Ruta("datos/applications/corvana.desktop"));
      for (const std::string& l : PartirEnLineas(entrada))
        if (l.starts_with("MimeType=") &&
            l.find("application/x-corvana-cdb2;") == std::string::npos)
          return "the entry lacks the type:\n" + entrada;
      const std::vector<std::string> lista =
          PartirEnLineas(CarpetasDePrueba::Leer(Ruta("config/mimeapps.list")));
      const auto propia =
          std::find(lista.begin(), lista.end(), "application/x-corvana-cdb2=corvana.desktop;");
      if (propia == lista.end()) return std::string("the program is not the default");
      const auto seccion = std::find_if(std::make_reverse_iterator(propia), lista.rend(),
                                        [](const std::string& l) { return l.starts_with("["); });
      if (seccion == lista.rend() || *seccion != "[Default Applications]")
        return std::string("the default went outside its section");
      for (const std::string& l : PartirEnLineas(previo))
        if (!l.starts_with("application/x-corvana-cdb2=") &&
            std::find(lista.begin(), lista.end(), l) == lista.end())
          return "the user's line \"" + l + "\" was lost";
      return std::string();
    });
  }

  std::string Ruta(const std::string& relativa) const { return raiz_ + relativa; }
  std::string Escribir(const std::string& relativa, const std::string& bytes) const {
    const std::string ruta = Ruta(relativa);
    stdfs::create_directories(stdfs::path(ruta).parent_path());
    std::ofstream(ruta, std::ios::binary) << bytes;
    return ruta;
  }

  CarpetasDePrueba c;

 private:
  std::unique_ptr<QTemporaryDir> memoria_;
  std::string raiz_;
  std::map<std::string, QByteArray> anteriores_;
};

TEST_F(AsociacionesBajoFuzz, EveryDamagedFileStillGetsTheTypeRegisteredAndKeepsTheUsersLines) {
  const std::pair<const char*, std::string> archivos[] = {
      {"datos/mime/packages/corvana.xml", kPaquete},
      {"datos/applications/corvana.desktop", kEntrada},
      {"config/mimeapps.list", kPredeterminados},
  };
  // Small files of a few lines: fewer flipped bits reach every byte of them many times over.
  prueba::MedidaDeMutacion kMedida;
  kMedida.bitsVolteados = 400;
  kMedida.bytesInvalidos = 100;
  kMedida.lineasCambiadas = 100;
  for (const auto& [relativa, muestra] : archivos) {
    SCOPED_TRACE(relativa);
    const std::string nombre = stdfs::path(relativa).filename();
    const auto informe = prueba::ProbarVariantes(
        "asociaciones-" + nombre, stdfs::path(relativa).extension().string(),
        prueba::VariantesDe({{nombre, muestra}}, kMedida),
        [&](const prueba::Variante& v) { return Registrar(relativa, v.bytes); });
    EXPECT_TRUE(informe.fallas.empty()) << informe.Texto();
    EXPECT_GT(informe.probadas, 500u);
  }
}

}  // namespace file_associations_fuzz_test
}  // namespace corvana
