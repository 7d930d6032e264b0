/*
 * Runs FileCopier on the GUI thread behind an application-modal progress dialog. The copier's
 * per-block callback pumps events, so the dialog repaints and its Cancel button works. Afterwards
 * a warning lists the files that failed, unless the user cancelled.
 */
#include "CopyProgress.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>

namespace {

QString text(const char *key)
{
    return QCoreApplication::translate("ZemkoView", key);
}

} // namespace

QString CopyProgress::failureText(const QStringList &failed)
{
    return text("copyfilesname") + QLatin1Char('\n') + failed.join(QLatin1Char('\n'));
}

FileCopier::Result CopyProgress::run(const QStringList &sources, const QString &targetFolder)
{
    const QString perFile = text("copyingPreass") + QStringLiteral("%1");
    QProgressDialog dialog(text("copyingFile"), text("Cancel"), 0, 100, nullptr);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setAccessibleName(text("copyingFile"));
    dialog.show();

    QString current;
    const FileCopier::Result result
        = FileCopier::copy(sources, targetFolder, [&](const QString &name, int percent) {
              // The label is rebuilt only when the copier moves on to another file, not on every
              // block.
              if (name != current) {
                  current = name;
                  dialog.setLabelText(perFile.arg(name));
              }
              dialog.setValue(percent);
              QCoreApplication::processEvents();
              // Returning false asks FileCopier to stop; the processEvents call above is what lets
              // a Cancel click register.
              return !dialog.wasCanceled();
          });
    dialog.setValue(100);
    dialog.close();

    // A cancelled copy shows no warning, even if some files had already failed.
    if (!result.cancelled && !result.failed.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QString(), failureText(result.failed),
                        QMessageBox::Ok);
        box.exec();
    }
    return result;
}
