// Writes the program icon at the sizes a desktop's icon theme looks for:
// kestrune-iconsizes SOURCE.png OUTDIR SIZE... makes
// OUTDIR/<size>x<size>/apps/kestrune.png for every size.
#include <QDir>
#include <QImage>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (argc < 4) {
        QTextStream(stderr) << "usage: kestrune-iconsizes SOURCE.png OUTDIR SIZE...\n";
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        QTextStream(stderr) << "cannot read " << argv[1] << "\n";
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    for (int index = 3; index < argc; ++index) {
        const int size = QByteArray(argv[index]).toInt();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
        const QImage icon = source.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (size <= 0 || !QDir().mkpath(folder) || !icon.save(folder + QStringLiteral("/kestrune.png"))) {
            QTextStream(stderr) << "cannot write the " << argv[index] << " pixel icon into " << folder << "\n";
            return 1;
        }
    }
    return 0;
}
