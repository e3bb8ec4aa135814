#include "analysis/ui/packed_date_delegate.h"

#include "analysis/variable_selector.h"
#include "core/ui/qt_text.h"

namespace corvana {

QString DelegadoDeFechasEmpaquetadas::displayText(const QVariant& valor,
                                                  const QLocale& /*locale*/) const {
  return QDesdeUtf8(TSelvar::ClaveParaMostrar(Utf8DesdeQ(valor.toString())));
}

}  // namespace corvana
