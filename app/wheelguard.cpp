#include "app/wheelguard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace {

// The box a wheel event over widget would change: the box itself or the
// line edit inside it.
QWidget *valueBoxAt(QObject *object)
{
    for (int depth = 0; object && depth < 2; ++depth, object = object->parent()) {
        if (qobject_cast<QAbstractSpinBox *>(object) || qobject_cast<QComboBox *>(object))
            return static_cast<QWidget *>(object);
    }
    return nullptr;
}

class WheelGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (QWidget *box = valueBoxAt(watched); box == watched && box->focusPolicy() == Qt::WheelFocus)
                box->setFocusPolicy(Qt::StrongFocus);
        } else if (event->type() == QEvent::Wheel) {
            QWidget *box = valueBoxAt(watched);
            if (box && !box->hasFocus()) {
                // Ignored, the event goes on to the parents: the scroll area.
                event->ignore();
                return true;
            }
        }
        return false;
    }
};

} // namespace

void installWheelGuard()
{
    static bool installed = false;
    QCoreApplication *app = QCoreApplication::instance();
    if (installed || !app)
        return;
    installed = true;
    app->installEventFilter(new WheelGuard(app));
}
