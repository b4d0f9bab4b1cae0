#pragma once
// CVXFormDialog: the program's dialog, built from a dialog template of the resource
// module (or one made in code) and at the same time a field view, so that its fields
// validate and commit their data as in every other view. It runs modal (RunModal) or
// modeless (CreateModeless, CModelessOwner).
//
// The object lives without a window until it is run; the window (a QDialog) is made
// from the template, initialised (OnInitDialog) and destroyed again when the dialog
// ends. OK is control 2124 when the template has it, else IDOK; OK stays disabled while
// an enabled field shows an error and is refused while the current or any enabled field
// has one; the current field commits before the dialog closes. Cancel first switches
// every field's commits off, so nothing is written while the dialog closes.
//
// A modeless dialog deletes itself once its window is gone; observers hear
// OnDialogDestroyed first. A modal one is deleted by whoever made it.

#include <QPointer>
#include <QSize>
#include <memory>
#include <vector>

#include "ui/views/VXBaseView.h"

class QDialog;
class QWidget;
class CFormButtonField;
class FormDialogWindow;
struct zEvent;

namespace platform {
class DialogTemplateInstance;
}
namespace res {
struct DialogTemplate;
}

class CVXFormDialog : public CVXBaseView {
public:
    static constexpr int kOkButtonId = 2124;
    static constexpr int IDOK = 1;
    static constexpr int IDCANCEL = 2;
    static constexpr int IDABORT = 3;

    class IObserver {
    public:
        // The dialog's window has been destroyed (once).
        virtual void OnDialogDestroyed() = 0;
        virtual ~IObserver() = default;
    };

    // The dialog over the template of the resource module with this id; the caption
    // argument fills the format in the template's caption.
    CVXFormDialog(QWidget* parent, unsigned int templateId, const CStr& captionArgument = CStr());
    // The dialog over a template made in code, which must outlive the dialog.
    CVXFormDialog(QWidget* parent, const res::DialogTemplate& dialogTemplate, const CStr& captionArgument = CStr());
    ~CVXFormDialog() override;

    // Creates, runs and destroys the window; true when it ended with OK. A template that
    // cannot be built reports message 1403 and gives false.
    bool RunModal();
    // The window made modeless from the dialog's own (or the given) template under the
    // parent; sets the modeless flag even when creation failed.
    bool CreateModeless(QWidget* parent);
    bool CreateModeless(QWidget* parent, unsigned int templateId);
    // Destroys the window (a modeless dialog then deletes itself); false without one.
    bool DestroyWindow();

    // True unless the dialog was last closed through OK.
    bool IsCancelled() const { return m_cancelled; }
    bool IsModeless() const { return m_modeless; }
    void SetModeless(bool modeless) { m_modeless = modeless; }
    unsigned int GetDialogTemplateId() const { return m_dialogTemplateId; }
    const CStr& GetCaptionArgument() const { return m_captionArgument; }

    void AddObserver(IObserver* observer);
    // An observer that goes before the dialog takes itself off.
    void RemoveObserver(IObserver* observer);

    // Zero: no limit.
    void SetMinTrackSize(const QSize& size);

    CVXField* GetOkButtonField() const;
    CVXField* GetCancelButtonField() const;

    // The dialog window while it exists.
    QWidget* GetWnd() const override;
    QDialog* GetDialog() const;

    // OK and Cancel (the buttons, Enter, Esc, the close box); derived dialogs may add
    // their own steps around these. CFileSelector hides OnOK on purpose with its own
    // OnOK(), the run of a selection that callers write as selector.OnOK(); a using
    // declaration would make those calls ambiguous, so that one warning is off here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    virtual void OnOK();
#pragma GCC diagnostic pop
    virtual void OnCancel();

    void OnFieldError(CVXField* field) override;
    void OnFieldErrorCleared(CVXField* field) override;

protected:
    // After the window and its controls exist: wraps OK and Cancel, initialises the
    // fields and applies the caption argument. True lets the dialog give the focus to
    // its first tab stop.
    virtual bool OnInitDialog();
    // Asked by OK after validation and commit, and by Cancel.
    virtual bool CanCloseOnOK();
    virtual bool CanCancel();
    virtual void OnActivateHook(bool active);
    // Called first while the window is destroyed.
    virtual void OnDestroyHook();
    // The window's new client size, after the window was resized (a dialog whose template
    // has a sizing border places its controls here).
    virtual void OnSize(const QSize& client);

    // Whether the window is shown after its initialisation: the template's WS_VISIBLE;
    // a message dialog decides for itself.
    bool m_visibleAfterInit = true;

private:
    friend class FormDialogWindow;

    const res::DialogTemplate* FindTemplate(unsigned int templateId) const;
    bool CreateWindow(QWidget* parent, unsigned int templateId, bool modal);
    void EndDialog(int result);
    void DestroyWindowNow(bool deferWidgetDelete);
    // Lets go of the window (fields, template instance) without deleting it.
    void ReleaseWindow();
    // The window is being deleted by someone else (its parent).
    void OnWindowDeleted();
    void PostNcDestroy();
    int OnOkClicked(zEvent* event);
    int OnCancelClicked(zEvent* event);
    void SetOkEnabled(bool enable);
    // A title wider than the window would be cut in its title bar: the window grows to
    // show it whole, its controls moved to keep them centred.
    void WidenToTitle();

    QWidget* m_parent;
    const res::DialogTemplate* m_ownTemplate = nullptr;  // a template made in code
    QPointer<FormDialogWindow> m_window;
    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    bool m_cancelled = false;
    CFormButtonField* m_okField = nullptr;
    CFormButtonField* m_cancelField = nullptr;
    std::vector<IObserver*> m_observers;
    QSize m_minTrackSize;
    bool m_modeless = false;
    CStr m_captionArgument;
    unsigned int m_dialogTemplateId;
};
