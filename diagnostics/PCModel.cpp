/*
 * Setter that notifies only when the stored video card text actually changes.
 */
#include "PCModel.h"

PCModel::PCModel(QObject *parent)
    : QObject(parent)
{
}

void PCModel::setVideoCard(const QString &value)
{
    if (value == m_videoCard)
        return;
    m_videoCard = value;
    emit videoCardChanged();
}
