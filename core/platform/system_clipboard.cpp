#include "core/platform/system_clipboard.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <optional>

namespace corvana {

namespace {

const QString kTextoPlano = QStringLiteral("text/plain");

// Text made on demand until it is fixed. Only the plain-text format is offered; the
// platform layer adds the encodings other programs ask for.
class TextoDiferido final : public QMimeData {
 public:
  explicit TextoDiferido(std::function<std::string()> productor)
      : productor_(std::move(productor)) {}

  void Fijar(const std::string& texto) {
    fijo_ = texto;
    productor_ = nullptr;
  }

  QStringList formats() const override { return {kTextoPlano}; }
  bool hasFormat(const QString& formato) const override { return formato == kTextoPlano; }

 protected:
  QVariant retrieveData(const QString& formato, QMetaType) const override {
    if (formato != kTextoPlano) return {};
    const std::string texto = fijo_ ? *fijo_ : productor_ ? productor_() : std::string();
    return QString::fromStdString(texto);
  }

 private:
  std::function<std::string()> productor_;
  std::optional<std::string> fijo_;
};

class PortapapelesQt final : public PortapapelesDelSistema {
 public:
  void OfrecerTexto(std::function<std::string()> productor) override {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return;
    auto* oferta = new TextoDiferido(std::move(productor));
    c->setMimeData(oferta);  // the clipboard owns it from now on
    oferta_ = oferta;
  }

  void PonerTexto(const std::string& texto) override {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return;
    if (oferta_ && c->mimeData() == oferta_.data()) {
      oferta_->Fijar(texto);
      return;
    }
    c->setText(QString::fromStdString(texto));
  }

  bool TieneTexto() const override {
    const QClipboard* c = QGuiApplication::clipboard();
    const QMimeData* datos = c ? c->mimeData() : nullptr;
    return datos && datos->hasText();
  }

  std::string LeerTexto() const override {
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text().toStdString() : std::string();
  }

  void Vaciar() override {
    if (QClipboard* c = QGuiApplication::clipboard()) c->clear();
  }

  void PonerDatosConImagen(const std::string& tipo, const std::string& datos,
                           const QImage& imagen) override {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return;
    auto* contenido = new QMimeData;
    contenido->setData(QString::fromStdString(tipo),
                       QByteArray(datos.data(), static_cast<qsizetype>(datos.size())));
    contenido->setImageData(imagen);
    c->setMimeData(contenido);  // the clipboard owns it from now on
  }

 private:
  QPointer<TextoDiferido> oferta_;
};

PortapapelesDelSistema*& Instalado() {
  static PortapapelesDelSistema* instalado = nullptr;
  return instalado;
}

}  // namespace

PortapapelesDelSistema& Portapapeles() {
  static PortapapelesQt delEscritorio;
  PortapapelesDelSistema* p = Instalado();
  return p ? *p : delEscritorio;
}

void InstalarPortapapeles(PortapapelesDelSistema* portapapeles) { Instalado() = portapapeles; }

}  // namespace corvana
