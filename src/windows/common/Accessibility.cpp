#include "common/Accessibility.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <iterator>

namespace ostrelin::ui
{

namespace
{

// The dynamic property that marks a result field and holds what it is called.
constexpr const char* ResultCaptionProperty = "ostrelinResultCaption";

// Every documented control of every window. Static labels are not listed: their own text is
// what a screen reader should read. Result fields are read with their current text.
const AccessibleEntry Entries[] = {
    // Shared by the windows that have them.
    {"*", "btnFermer", "Fermer", "Ferme la fenêtre"},

    // Main window.
    {"TfrmMain", "mnuMain", "Menu principal", nullptr},
    // The menus as they open; their items are read by their own captions and shortcuts.
    {"TfrmMain", "mnuFichier", "Menu Fichier", nullptr},
    {"TfrmMain", "mnuEdition", "Menu Édition",
     "Annuler, rétablir, couper, copier et coller des cellules du tableau, insérer une ligne"},
    {"TfrmMain", "mnuCible", "Menu Cible", nullptr},
    {"TfrmMain", "mnuStock", "Menu Stock", nullptr},
    {"TfrmMain", "mnuOutils", "Menu Outils",
     "Profil du parcours, couverture du parcours par le stock, export du parcours et du stock en "
     "PDF, export du parcours en CSV"},
    {"TfrmMain", "mnuInfo", "Menu Info", nullptr},
    {"TfrmMain", "StringGrid1", "Tableau du parcours",
     "Une ligne par cible : diamètre de la Hit Zone en millimètres, distance en mètres, position "
     "de tir, vent, dénivelé et luminosité marqués d'un x minuscule, puis le Troyer Rating "
     "calculé. Menu contextuel : effacer la ligne désignée, inventaire des cibles requises."},
    {"TfrmMain", "PopupMenu1", "Menu du tableau du parcours", nullptr},
    {"TfrmMain", "GroupBoxRef", "Classification d'un parcours",
     "Facile de 0 à 24, Modéré de 25 à 29, Difficile de 30 à 35, Très difficile à partir de 36. "
     "Le Troyer Rating d'un parcours est différent du Troyer Rating d'une cible."},
    {"TfrmMain", "GroupBoxStat", "Statistiques", nullptr},
    {"TfrmMain", "GroupBoxVent", "Positionner globalement un vent",
     "Écrit la même marque de vent sur toutes les lignes qui ont une distance"},
    {"TfrmMain", "rdoVentPasGenant", "Vent pas gênant",
     "Efface les marques de vent de toutes les lignes"},
    {"TfrmMain", "rdoVentGenant", "Vent gênant",
     "Marque Venteux sur toutes les lignes qui ont une distance"},
    {"TfrmMain", "rdoTresGenant", "Vent très gênant",
     "Marque Venteux plus plus sur toutes les lignes qui ont une distance"},
    {"TfrmMain", "GroupBoxResultat", "Résultats des calculs pour votre parcours", nullptr},
    {"TfrmMain", "sttTroyerRating", "Troyer Rating du parcours", nullptr, true},
    {"TfrmMain", "sttClassification", "Classification du parcours", nullptr, true},
    {"TfrmMain", "sttNbCiblesTotal", "Nombre total de cibles", nullptr, true},
    {"TfrmMain", "sttNbFacile", "Nombre de cibles faciles", nullptr, true},
    {"TfrmMain", "sttNbModere", "Nombre de cibles modérées", nullptr, true},
    {"TfrmMain", "sttNbDifficile", "Nombre de cibles difficiles", nullptr, true},
    {"TfrmMain", "sttNbTresDifficile", "Nombre de cibles très difficiles", nullptr, true},
    {"TfrmMain", "btnInventaire", "Inventaire des cibles nécessaires",
     "Nombre de cibles par diamètre de Hit Zone ; disponible après le calcul du parcours"},
    {"TfrmMain", "btnCalculer", "Calculer le parcours",
     "Vérifie chaque ligne puis calcule le Troyer Rating de chaque cible et du parcours"},
    {"TfrmMain", "btnImprimer", "Imprimer le parcours",
     "Imprime la fiche du parcours sur l'imprimante par défaut ; disponible après le calcul du "
     "parcours"},

    // Inventory window.
    {"TfrmHitZone", "StringGridHZ", "Inventaire des cibles nécessaires",
     "Nombre de cibles nécessaires pour chaque diamètre de Hit Zone, du plus grand au plus petit"},

    // Target tester.
    {"TfrmTestCible", "GroupBox1", "Cible", nullptr},
    {"TfrmTestCible", "mskDiametre", "Diamètre de la Hit Zone en millimètres",
     "Valeur comprise entre 10 et 45"},
    {"TfrmTestCible", "mskDistance", "Distance de la cible en mètres",
     "Valeur comprise entre 7 et 50"},
    {"TfrmTestCible", "GroupBox5", "Effet de la position de tir", nullptr},
    {"TfrmTestCible", "rdoPositionLibre", "Position de tir libre", nullptr},
    {"TfrmTestCible", "rdoPositionAGenou", "Position de tir à genou", nullptr},
    {"TfrmTestCible", "rdoPositionDebout", "Position de tir debout", nullptr},
    {"TfrmTestCible", "GroupBox4", "Effet du dénivelé", nullptr},
    {"TfrmTestCible", "rdoNoPente", "Pas de tir en pente", nullptr},
    {"TfrmTestCible", "rdoPente", "Tir en pente moyenne", nullptr},
    {"TfrmTestCible", "rdoPentePP", "Tir en pente importante", nullptr},
    {"TfrmTestCible", "GroupBox2", "Effet de la luminosité", nullptr},
    {"TfrmTestCible", "rdoLumNormale", "Luminosité normale", nullptr},
    {"TfrmTestCible", "rdoObscure", "Très lumineux ou obscur", nullptr},
    {"TfrmTestCible", "GroupBox3", "Effet du vent", nullptr},
    {"TfrmTestCible", "rdoNoVent", "Vent non gênant", nullptr},
    {"TfrmTestCible", "rdoVentGenant", "Vent gênant à grandes distances de tir",
     "La position de tir reste stable"},
    {"TfrmTestCible", "rdoVentGenantPP", "Vent très gênant à toutes les distances de tir",
     "La position de tir devient instable"},
    {"TfrmTestCible", "GroupBox7", "Résultat pour cette cible", nullptr},
    {"TfrmTestCible", "sttTroyerRating", "Troyer Rating de la cible", nullptr, true},
    {"TfrmTestCible", "sttClassification", "Niveau de difficulté de la cible", nullptr, true},
    {"TfrmTestCible", "GroupBox6", "Troyer Rating d'une cible",
     "Facile de 0 à 19, Modéré de 20 à 29, Difficile de 30 à 39, Très difficile à partir de 40. "
     "Le Troyer Rating d'une cible est différent du Troyer Rating d'un parcours."},

    // Help window.
    {"TfrmAide", "RichEdit", "Texte de l'aide", "Lecture seule"},
    {"TfrmAide", "btnImprimer", "Imprimer l'aide",
     "Imprime toute l'aide sur l'imprimante par défaut"},

    // About window.
    {"TfrmAbout", "ProgramIcon", "Image du programme", nullptr},

    // Stock window.
    {"TfrmStock", "mnuStock", "Menu du stock", nullptr},
    {"TfrmStock", "chkAvantPlan", "Maintenir la fenêtre en avant-plan",
     "Garde la fenêtre du stock au-dessus de toutes les autres fenêtres"},
    {"TfrmStock", "sttFilename", "Stock en cours d'utilisation", nullptr, true},
    {"TfrmStock", "StringGrid1", "Tableau du stock de cibles",
     "Une ligne par cible : silhouette, diamètre de la Hit Zone et diamètre du réducteur de Hit "
     "Zone s'il y en a un. Suppr vide la case désignée ; menu contextuel : effacer la ligne "
     "désignée."},
    {"TfrmStock", "PopupMenuStk", "Menu du tableau du stock", nullptr},
    {"TfrmStock", "btnImprimer", "Imprimer le stock",
     "Imprime la liste du stock sur l'imprimante par défaut"},

    // Course profile.
    {"TfrmProfil", "chartProfil", "Graphique du profil du parcours", nullptr},
    {"TfrmProfil", "sttNbCiblesNotees", "Cibles notées", nullptr, true},
    {"TfrmProfil", "sttPlusFacile", "Cible la plus facile", nullptr, true},
    {"TfrmProfil", "sttPlusDifficile", "Cible la plus difficile", nullptr, true},
    {"TfrmProfil", "sttRatingParcours", "Troyer Rating du parcours", nullptr, true},
    {"TfrmProfil", "sttEcartType", "Écart type des cibles",
     "Écart type des Troyer Ratings affichés, sur toutes les cibles du parcours", true},
    {"TfrmProfil", "sttGenou", "Cibles en position à genou", nullptr, true},
    {"TfrmProfil", "sttDebout", "Cibles en position debout", nullptr, true},
    {"TfrmProfil", "sttVent", "Cibles marquées pour le vent", nullptr, true},
    {"TfrmProfil", "sttDenivele", "Cibles marquées pour le dénivelé", nullptr, true},
    {"TfrmProfil", "sttLuminosite", "Cibles marquées pour la luminosité", nullptr, true},
    {"TfrmProfil", "btnExporterImage", "Exporter l'image",
     "Enregistre le graphique dans un fichier PNG"},

    // Stock coverage.
    {"TfrmCouverture", "sttFichierStock", "Stock en cours d'utilisation", nullptr, true},
    {"TfrmCouverture", "StringGridCouverture", "Couverture du parcours par le stock",
     "Pour chaque diamètre de Hit Zone du parcours : cibles nécessaires, cibles du stock qui "
     "présentent ce diamètre, cibles manquantes"},
    {"TfrmCouverture", "sttResume", "Bilan de la couverture", nullptr, true},
    {"TfrmCouverture", "GroupBoxAPart", "Valeurs du stock non comptées", nullptr},
    {"TfrmCouverture", "lstAPart", "Valeurs du stock non comptées",
     "Cibles du stock dont la Hit Zone présentée n'est pas un nombre entier de millimètres ; "
     "corrigez-les dans la gestion du stock"},
};

// A result field reads as its caption followed by its text. The label itself announces every
// change of its text as a name change, as long as it has no fixed accessible name of its own.
class ResultFieldAccessible : public QAccessibleWidget
{
public:
    explicit ResultFieldAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const QLabel*>(widget());
        switch (t) {
        case QAccessible::Name: {
            if (!label->accessibleName().isEmpty())
                return label->accessibleName();
            const QString caption = ResultFieldCaption(*label);
            const QString content = label->text().trimmed();
            return content.isEmpty() ? caption : caption + QStringLiteral(" : ") + content;
        }
        case QAccessible::Value:
            return label->text();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* ResultFieldFactory(const QString&, QObject* object)
{
    auto* label = qobject_cast<QLabel*>(object);
    if (label != nullptr && label->property(ResultCaptionProperty).isValid())
        return new ResultFieldAccessible(label);
    return nullptr;
}

void InstallFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(&ResultFieldFactory);
        return true;
    }();
    (void)installed;
}

// An interface made before the field was marked (Qt makes them on demand and keeps them) is
// dropped, so that the next query makes the result field's own.
void RenewInterface(QWidget& widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
    if (iface != nullptr && dynamic_cast<ResultFieldAccessible*>(iface) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

QStringList ColumnHeadings(const QAbstractItemView& view)
{
    QStringList headings;
    const QAbstractItemModel* model = view.model();
    if (model == nullptr)
        return headings;
    const int columns = model->columnCount(view.rootIndex());
    // Models without headings of their own number their columns 1, 2, 3...
    bool named = false;
    for (int c = 0; c < columns; ++c) {
        const QString heading =
            model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
        headings.append(heading);
        named = named || (!heading.isEmpty() && heading != QString::number(c + 1));
    }
    if (!named && model->rowCount(view.rootIndex()) > 0) {
        // Headings kept in the first row of the model, as a fixed row of a string grid.
        headings.clear();
        for (int c = 0; c < columns; ++c)
            headings.append(model->index(0, c, view.rootIndex()).data().toString().trimmed());
    }
    headings.removeAll(QString());
    return headings;
}

void Apply(QWidget& widget, const AccessibleEntry& entry)
{
    const QString name = QString::fromUtf8(entry.name);
    auto* label = qobject_cast<QLabel*>(&widget);
    if (entry.result && label != nullptr) {
        // No fixed accessible name: the label's name follows its text.
        label->setAccessibleName(QString());
        label->setProperty(ResultCaptionProperty, name);
        RenewInterface(widget);
    } else {
        widget.setAccessibleName(name);
    }
    QString description =
        entry.description != nullptr ? QString::fromUtf8(entry.description) : QString();
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget)) {
        const QStringList headings = ColumnHeadings(*view);
        if (!headings.isEmpty()) {
            if (!description.isEmpty() && !description.endsWith(QLatin1Char('.')))
                description += QLatin1Char('.');
            if (!description.isEmpty())
                description += QLatin1Char(' ');
            description += QStringLiteral("Colonnes : ") + headings.join(QStringLiteral(", ")) +
                           QLatin1Char('.');
        }
    }
    if (!description.isEmpty())
        widget.setAccessibleDescription(description);
}

} // namespace

const AccessibleEntry* FindAccessibleEntry(const QString& window, const QString& control)
{
    const AccessibleEntry* shared = nullptr;
    for (const AccessibleEntry& entry : Entries) {
        if (control != QLatin1String(entry.control))
            continue;
        if (window == QLatin1String(entry.window))
            return &entry;
        if (qstrcmp(entry.window, "*") == 0)
            shared = &entry;
    }
    return shared;
}

std::span<const AccessibleEntry> AccessibleEntries()
{
    return Entries;
}

QString ResultFieldCaption(const QWidget& widget)
{
    return widget.property(ResultCaptionProperty).toString();
}

void ApplyAccessibility(QWidget& window)
{
    InstallFactoryOnce();
    const QString windowName = window.objectName();
    const QList<QWidget*> children = window.findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (child->objectName().isEmpty())
            continue;
        // A control of another program window parented to this one is that window's; a popup
        // menu is a window of its own but belongs to this one.
        if (child->window() != &window &&
            child->window()->objectName().startsWith(QLatin1String("Tfrm")))
            continue;
        if (const AccessibleEntry* entry = FindAccessibleEntry(windowName, child->objectName()))
            Apply(*child, *entry);
    }
}

} // namespace ostrelin::ui
