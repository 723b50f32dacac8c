#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication::setOrganizationName(QStringLiteral("Kestro"));
    QApplication::setApplicationName(QStringLiteral("Kestro"));
    QApplication::setApplicationVersion(QStringLiteral(KESTRO_VERSION));
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Kestro %1").arg(QApplication::applicationVersion()));
    window.setMinimumSize(320, 120);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return app.exec();
}
