#ifndef BROWSERINTEGSETDIALOG_H
#define BROWSERINTEGSETDIALOG_H

#include <QDialog>
#include <QString>

class QKeyEvent;

namespace Ui {
class BrowserIntegSetDialog;
}

// Guides the user to the browser extensions.
class BrowserIntegSetDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BrowserIntegSetDialog(QWidget *parent = nullptr);
    ~BrowserIntegSetDialog() override;

    Ui::BrowserIntegSetDialog *ui;

    // Pages of the extensions in each browser's add-on store.
    static const QString firefoxExtensionPage;
    static const QString chromeExtensionPage;
    static const QString operaExtensionPage;

signals:
    // Declared for the preferences wiring; never emitted.
    void enableIE(bool on);

public slots:
    void on_firefoxButton_clicked();
    void on_chromeButton_clicked();
    void on_operaButton_clicked();
    void on_ieButton_clicked();

private:
    void fitTextHeight();

protected:
    // No browser button is a default: Enter closes the window like Escape.
    void keyPressEvent(QKeyEvent *event) override;
};

#endif
