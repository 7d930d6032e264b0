// Shared body of the map pages. The player drives a page: it runs
// updateMarkerPosition(...), drawPolyLinePath(...) and setNoticeText(...)
// (the offline notice in the user's language) in it. Where the page finds
// the player's web channel, a click on the track goes back to it as the
// clicked point of the path, in the form the path arrived in; without the
// channel (a plain browser) the page works the same, clicks do nothing.
// Each page passes its tile source and how its arguments read as positions.
(function () {
    'use strict';

    function finite(v) {
        return typeof v === 'number' && isFinite(v);
    }

    window.createMapPage = function (config) {
        var map = L.map('map', {zoomControl: true, attributionControl: true, worldCopyJump: true});
        map.setView(config.initialCenter, config.initialZoom);

        var notice = document.getElementById('notice');
        var tilesLoaded = 0;
        var tilesFailed = 0;
        function updateNotice() {
            // Offline, only the plain background, the track and the marker show.
            notice.style.display = tilesFailed > 0 && tilesLoaded === 0 ? 'block' : 'none';
        }
        var tiles = L.tileLayer(config.tiles.url, {
            subdomains: config.tiles.subdomains,
            maxZoom: config.tiles.maxZoom,
            attribution: config.tiles.attribution
        });
        tiles.on('tileload', function () { tilesLoaded++; updateNotice(); });
        tiles.on('tileerror', function () { tilesFailed++; updateNotice(); });
        tiles.addTo(map);

        var track = null;
        var trackPoints = [];
        var trackSent = []; // the path's positions as sent, beside trackPoints
        var player = null;
        if (typeof QWebChannel === 'function' && typeof qt === 'object' && qt.webChannelTransport) {
            new QWebChannel(qt.webChannelTransport, function (channel) {
                player = channel.objects.player || null;
            });
        }

        // The sent position of the track point nearest to a click (in the
        // displayed datum, where the click is).
        function nearestSent(latLng) {
            var best = -1;
            var bestDistance = Infinity;
            for (var i = 0; i < trackPoints.length; i++) {
                var d = map.distance(latLng, trackPoints[i]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
            return best < 0 ? null : trackSent[best];
        }
        var marker = null;
        var lastSent = null;

        function toLatLng(position) {
            if (!position || !finite(position.lat) || !finite(position.lng))
                return null;
            if (Math.abs(position.lat) > 90 || Math.abs(position.lng) > 180)
                return null;
            return config.toDisplay(position.lat, position.lng);
        }

        function fitTrack() {
            if (trackPoints.length > 1)
                map.fitBounds(L.latLngBounds(trackPoints), {padding: [24, 24]});
            else if (trackPoints.length === 1)
                map.setView(trackPoints[0], 16);
        }

        window.updateMarkerPosition = function (arg) {
            var sent = config.readPosition(arg);
            var latLng = toLatLng(sent);
            if (!latLng)
                return;
            lastSent = sent;
            if (marker) {
                marker.setLatLng(latLng);
            } else {
                marker = L.circleMarker(latLng, {radius: 7, color: '#ffffff', weight: 2,
                                                 fillColor: '#1e6fd9', fillOpacity: 1});
                marker.addTo(map);
            }
            // Before any track the marker alone decides the view.
            if (trackPoints.length === 0)
                map.setView(latLng, Math.max(map.getZoom(), 14));
            else if (!map.getBounds().contains(latLng))
                map.panTo(latLng);
        };

        window.drawPolyLinePath = function (path) {
            if (!Array.isArray(path))
                return;
            var points = [];
            var sent = [];
            for (var i = 0; i < path.length; i++) {
                var position = config.readPosition(path[i]);
                var latLng = toLatLng(position);
                if (latLng) {
                    points.push(latLng);
                    sent.push(position);
                }
            }
            if (track) {
                map.removeLayer(track);
                track = null;
            }
            trackPoints = points;
            trackSent = sent;
            if (points.length > 0) {
                track = L.polyline(points, {color: '#e53935', weight: 4, opacity: 0.9}).addTo(map);
                track.on('click', function (e) {
                    var position = nearestSent(e.latlng);
                    if (player && position)
                        player.seekToPosition(position.lat, position.lng);
                });
            }
            if (marker)
                marker.bringToFront();
            fitTrack();
        };

        window.setNoticeText = function (text) {
            if (typeof text === 'string' && text.length > 0)
                notice.textContent = text;
        };

        // Read-only view of what the page shows, for tests and diagnostics.
        window.mapPageState = function () {
            return {
                points: trackPoints.length,
                channel: player !== null,
                marker: lastSent ? {lat: lastSent.lat, lng: lastSent.lng} : null,
                shown: marker ? {lat: marker.getLatLng().lat, lng: marker.getLatLng().lng} : null,
                firstPoint: trackPoints.length ? {lat: trackPoints[0].lat, lng: trackPoints[0].lng}
                                               : null,
                tilesUnavailable: notice.style.display === 'block',
                notice: notice.textContent
            };
        };

        window.addEventListener('resize', function () {
            map.invalidateSize();
            fitTrack();
        });
    };
})();
