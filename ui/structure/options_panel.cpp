#include "ui/structure/options_panel.hpp"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

#include "core/app/structure_rules.hpp"
#include "core/controller/kloc.hpp"
#include "core/text/ids_structure.hpp"

namespace vorta::ui {

namespace {
QString tx(TextId id) { return QString::fromStdString(tr(id)); }
} // namespace

ModuleOptionsPanel::ModuleOptionsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ModuleOptionsPanel"));
    auto* options = new QFormLayout(this);
    options->setContentsMargins(0, 0, 0, 0);
    m_name = new QLineEdit(this);
    m_name->setMaxLength(32);
    m_description = new QLineEdit(this);
    m_description->setMaxLength(255);
    options->addRow(tx(txt::kStructColName), m_name);
    options->addRow(QStringLiteral("Opis"), m_description);
    const auto spin = [this](int lo, int hi) {
        auto* s = new QSpinBox(this);
        s->setRange(lo, hi);
        return s;
    };
    m_accessTime = spin(1, 60);
    m_doorTime = spin(1, 60);
    options->addRow(QStringLiteral("Czas dostępu [s]"), m_accessTime);
    options->addRow(QStringLiteral("Maksymalny czas otwarcia drzwi [s]"), m_doorTime);
    for (int i = 0; i < 2; ++i) {
        m_outTime[i] = spin(1, 120);
        m_outMinutes[i] = new QCheckBox(QStringLiteral("min"), this);
        auto* row = new QHBoxLayout;
        row->addWidget(m_outTime[i]);
        row->addWidget(m_outMinutes[i]);
        options->addRow(QStringLiteral("Wyjście %1").arg(i + 1), row);
    }
    m_clockCorr = spin(-15, 15);
    options->addRow(QStringLiteral("Korekcja zegara"), m_clockCorr);
    auto* sensitivities = new QHBoxLayout;
    for (auto*& box : m_sensitivity) {
        box = spin(0, 255);
        sensitivities->addWidget(box);
    }
    options->addRow(QStringLiteral("Czułość wejść"), sensitivities);

    // Each control writes only its own option, so a value shown limited never overwrites another one.
    const auto bind = [this](QSpinBox* box, int option, auto convert) {
        connect(box, &QSpinBox::valueChanged, this, [this, option, convert](int v) {
            optionEdited(option, static_cast<std::uint8_t>(convert(v)));
        });
    };
    bind(m_accessTime, kOptAccessTime, [](int v) { return accessTimeStored(v); });
    bind(m_doorTime, kOptDoorOpenTime, [](int v) { return accessTimeStored(v); });
    bind(m_clockCorr, kOptClockCorrection, [](int v) { return clockCorrectionStored(v); });
    for (int i = 0; i < 5; ++i)
        bind(m_sensitivity[i], kOptInputSensitivity[i], [](int v) { return v; });
    for (int i = 0; i < 2; ++i) {
        const auto output = [this, i] {
            optionEdited(kOptOutputTime[i],
                         outputTimeStored(m_outTime[i]->value(), m_outMinutes[i]->isChecked()));
        };
        connect(m_outTime[i], &QSpinBox::valueChanged, this, output);
        connect(m_outMinutes[i], &QCheckBox::toggled, this, output);
    }
    connect(m_name, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_module != nullptr && !m_filling) {
            m_module->record().setName(text.left(32).toStdString());
            emit recordEdited();
        }
    });
    connect(m_description, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_module != nullptr && !m_filling) {
            m_module->record().setDescription(text.left(255).toStdString());
            emit recordEdited();
        }
    });
    setModule(nullptr);
}

void ModuleOptionsPanel::setModule(TKloc* module) {
    m_module = module;
    refill();
}

void ModuleOptionsPanel::refill() {
    m_filling = true;
    TKloc* k = m_module;
    if (k == nullptr) {
        m_name->clear();
        m_description->clear();
    } else {
        m_name->setText(QString::fromStdString(k->record().name()));
        m_description->setText(QString::fromStdString(k->record().description()));
        m_accessTime->setValue(accessTimeShown(k->optionBits(kOptAccessTime)));
        m_doorTime->setValue(accessTimeShown(k->optionBits(kOptDoorOpenTime)));
        for (int i = 0; i < 2; ++i) {
            const std::uint8_t v = k->optionBits(kOptOutputTime[i]);
            m_outTime[i]->setValue(outputTimeShown(v));
            m_outMinutes[i]->setChecked(outputTimeMinutes(v));
        }
        m_clockCorr->setValue(clockCorrectionShown(k->optionBits(kOptClockCorrection)));
        for (int i = 0; i < 5; ++i)
            m_sensitivity[i]->setValue(k->optionBits(kOptInputSensitivity[i]));
    }
    for (QWidget* w : findChildren<QWidget*>())
        w->setEnabled(k != nullptr);
    m_filling = false;
}

void ModuleOptionsPanel::optionEdited(int option, std::uint8_t value) {
    if (m_filling || m_module == nullptr)
        return;
    {
        const auto lock = m_module->lockImage();
        m_module->changeOptionBits(option, value);
    }
    emit optionsEdited();
}

} // namespace vorta::ui
