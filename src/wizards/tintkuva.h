#pragma once
// The image-map editor: load an image, draw rectangles, circles and polygons on it, give
// each a link and an alternative text, and insert the map with its image tag at the
// editor's caret. The window keeps its image and areas between uses.
#include "host/prompts.h"
#include "wizards/imagemaparea.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QPoint>

class Host;
class ImageMapLayer;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedLayout;
class QToolButton;
class SettingsFile;
class TEnhPanel;

class Tintkuva : public QDialog
{
    Q_OBJECT
public:
    enum class Tool { Move, Rect, Circle, Poly };

    Tintkuva(Host &host, Prompts &prompts, SettingsFile &settings, QWidget *parent = nullptr);

    // The window's size and place from settings lines 59 to 63 ("Max" maximizes, "Min"
    // takes the width, height, top and left). False, with *badLine set, when one of those
    // lines holds no whole number; the caller shows the standard message.
    bool applySettings(int *badLine = nullptr);
    // Writes the window's state, width, height, top and left back to those lines.
    void gatherSettings();

    // Shows the editor (modeless) as the settings placed it.
    void run();

    static constexpr int DefaultWidth = 896, DefaultHeight = 649;
    static constexpr int MinWidth = 700, MinHeight = 600;

    // Top bar.
    QWidget *Panel1;
    QLineEdit *Edit1;               // map name
    QCheckBox *CheckBox1;           // "Kehykset päällä" / "Kehykset pois"
    QLabel *fileNameLabel;          // after "Tiedoston nimi:"
    // Left column.
    QGroupBox *GroupBox1;           // "Valinnat"
    QToolButton *SpeedButton1;      // Valitse kuva
    QToolButton *SpeedButton2;      // move tool
    QToolButton *SpeedButton3;      // rectangle tool
    QToolButton *SpeedButton4;      // circle tool
    QToolButton *SpeedButton5;      // polygon tool
    QToolButton *SpeedButton9;      // Tyhjennä kuvakartoitin
    QToolButton *SpeedButton8;      // line colour
    QToolButton *SpeedButton6;      // Lisää määritelty alue, while drawing
    QToolButton *SpeedButton7;      // the same, after an area was fixed
    QGroupBox *GroupBox2;           // "Koordinaatit"
    QLabel *pointerLabel;           // "Osoitin:" or "Koko:"
    QLabel *xLabel, *yLabel;
    QLabel *x1Label, *y1Label, *x2Label, *y2Label;
    // Centre.
    QScrollArea *ScrollBox1;
    QLabel *Image2;                 // the image at its own size
    ImageMapLayer *Image1;          // the drawing layer over it
    // Bottom.
    QSplitter *Splitter1;
    QListWidget *CheckListBox1;
    TEnhPanel *Panel2;
    QPushButton *Button2;           // &Sulje
    QPushButton *Button1;           // &Rakenna kuva

    Tool tool() const { return m_tool; }
    QString imageFile() const { return m_imageFile; }
    const QImage &image() const { return m_image; }
    QColor lineColour() const { return m_lineColour; }
    const QList<ImageMapArea> &areas() const { return m_areas; }
    const QList<QPoint> &polygonPoints() const { return m_points; }
    bool isClean() const { return m_clean; }

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void CheckBox1Click();
    // Enter presses "&Rakenna kuva"; true when the key was used.
    bool Edit1KeyDown(QKeyEvent *event);
    void Button1Click();
    void Button2Click();
    void Image1MouseDown(const QPoint &pos, Qt::MouseButton button);
    void Image1MouseMove(const QPoint &pos, Qt::MouseButtons buttons);
    void Image1MouseUp(const QPoint &pos, Qt::MouseButton button);
    void ScrollBox1MouseMove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildTopBar();
    void buildLeftColumn();
    void buildImageArea();
    void buildBottom();
    void pressTool(Tool tool);
    void setTool(Tool tool);
    void showAddButton(QToolButton *button);
    void showCorner(QLabel *xl, QLabel *yl, const char *x, const char *y, const QPoint &p);
    // Asks for the link address and the alternative text, each opening with the last
    // answer; a cancelled prompt keeps the last answer.
    void askLink();
    // Gives the selected area that was just drawn its coordinates from the outline.
    void fixArea(ImageMapArea &area);
    void refreshList();
    void listItemChanged(QListWidgetItem *item);
    void emptyEditor();

    Host &m_host;
    Prompts &m_prompts;
    SettingsFile &m_settings;

    Tool m_tool = Tool::Move;
    Prompts::FileDialog m_pictureDialog;
    QString m_imageFile;
    QImage m_image;
    QColor m_lineColour = Qt::yellow;
    QPoint m_corner1, m_corner2;
    QList<QPoint> m_points;
    QString m_href, m_alt;
    QList<ImageMapArea> m_areas;
    bool m_areaFixed = false;
    bool m_newPolygon = false;
    bool m_clean = true;
    QWidget *m_canvas = nullptr;    // white area in the scroll box that carries the image
    QStackedLayout *m_addButtons = nullptr;
};
